/*
 * Runs web requests through one libcurl multi handle without blocking. start() checks the address,
 * sets up an easy handle and adds it to the multi handle; poll() then drops abandoned transfers,
 * lets curl move the rest, finishes those curl reports as done and publishes progress for the
 * others. While curl works it calls back into the Transfer, which gathers the body and the reason
 * phrase. Each Transfer owns its curl handles and must leave the multi handle before it is
 * destroyed.
 */
#include "engine/net/CurlTransport.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace eng {

namespace {

// Progress needs some denominator while the size is unknown; this one makes it move visibly from the
// first kilobytes on and never reach 1 before the end.
constexpr double unknownSizeScale = 16384.0;

void ensureCurlGlobal() {
    // Function-local static: initialised once even when transports are made on several threads.
    static const struct Global {
        Global() {
            if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) Log::write("curl_global_init failed");
        }
        ~Global() { curl_global_cleanup(); }
    } global;
}

std::string lowercase(std::string text) {
    // The unsigned char parameter matters: tolower is undefined for the negative values a plain
    // char can hold.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string urlPart(CURLU* url, CURLUPart which) {
    char* text = nullptr;
    if (curl_url_get(url, which, &text, 0) != CURLUE_OK) return {};
    std::string part = text;
    curl_free(text);
    return lowercase(std::move(part));
}

bool isLoopbackHost(const std::string& host) {
    // Whole-name comparison, so "localhost.example.com" is not loopback. The bracketed form is
    // there because curl returns IPv6 hosts with their brackets.
    return host == "127.0.0.1" || host == "[::1]" || host == "::1" || host == "localhost";
}

// Parses into `url` and says why it may not be fetched ("" when it may). The transfer then uses this
// very parse, so what was checked is what gets fetched.
std::string checkUrl(CURLU* url, const std::string& text) {
    // With no flags curl doesn't guess a scheme, so "example.com/x" fails here.
    if (curl_url_set(url, CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) return "not a valid absolute URL";
    const std::string scheme = urlPart(url, CURLUPART_SCHEME);
    const std::string host = urlPart(url, CURLUPART_HOST);
    if (scheme != "https" && scheme != "http") return "scheme \"" + scheme + "\" is not allowed";
    if (host.empty()) return "the URL has no host";
    if (scheme == "http" && !isLoopbackHost(host))
        return "plain http is allowed only to a loopback host: 127.0.0.1, ::1 or localhost";
    return {};
}

} // namespace

// State of one running transfer. The easy handle keeps raw pointers to this object and to
// errorText, so it must stay at one address; that is why transfers_ holds unique_ptrs, which may
// move when the vector grows while the Transfer does not.
struct CurlTransport::Transfer {
    std::shared_ptr<WebRequest> request;
    CURL* easy = nullptr;
    CURLU* url = nullptr;
    std::size_t maxBytes = 0;
    std::string body;
    std::string reason; // the reason phrase of the last status line
    bool tooLarge = false;
    std::array<char, CURL_ERROR_SIZE> errorText{};

    // The easy handle goes first because it still refers to the URL handle. Both cleanups accept
    // null, which covers a transfer refused before its easy handle was made.
    ~Transfer() {
        curl_easy_cleanup(easy);
        curl_url_cleanup(url);
    }

    static size_t onBody(char* data, size_t size, size_t count, void* self);
    static size_t onHeader(char* data, size_t size, size_t count, void* self);
    float progress() const;
    std::string failure(CURLcode result) const;
};

size_t CurlTransport::Transfer::onBody(char* data, size_t size, size_t count, void* self) {
    auto& t = *static_cast<Transfer*>(self);
    const size_t length = size * count;
    // The body never grows past maxBytes, so the subtraction can't wrap. With a limit of 10 and 8
    // bytes held, a chunk of 3 exceeds the 2 left and stops the transfer.
    if (length > t.maxBytes - t.body.size()) {
        t.tooLarge = true;
        return 0; // makes curl stop the transfer with a write error
    }
    t.body.append(data, length);
    return length;
}

size_t CurlTransport::Transfer::onHeader(char* data, size_t size, size_t count, void* self) {
    auto& t = *static_cast<Transfer*>(self);
    const size_t length = size * count;
    std::string_view line(data, length);
    // A new status line starts each response (redirects, 100 Continue); the last one counts.
    if (line.starts_with("HTTP/")) {
        const size_t code = line.find(' ');
        // The phrase starts after the second space: in "HTTP/1.1 404 Not Found" the spaces at 8
        // and 12 leave "Not Found". An HTTP/2 status line carries no phrase, so the reason stays
        // empty and statusError() uses its standard text.
        const size_t reason = code == std::string_view::npos ? code : line.find(' ', code + 1);
        // Cleared even when no phrase follows, or a redirect's phrase would be reported with the
        // final status.
        t.reason.clear();
        if (reason != std::string_view::npos) {
            line.remove_prefix(reason + 1);
            while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
            t.reason = line;
        }
    }
    return length;
}

float CurlTransport::Transfer::progress() const {
    // Stays negative when the server gives no length, which selects the open-ended formula below:
    // 16384 bytes received give 0.5, 49152 give 0.75.
    curl_off_t total = -1;
    curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    const auto received = static_cast<double>(body.size());
    if (total > 0) return static_cast<float>(std::min(1.0, received / static_cast<double>(total)));
    return static_cast<float>(received / (received + unknownSizeScale));
}

// The size limit is tested first because curl sees our own stop in onBody only as a write error,
// which would hide the real reason. After that, curl's detailed message is preferred to the
// generic text for the code.
std::string CurlTransport::Transfer::failure(CURLcode result) const {
    if (tooLarge || result == CURLE_FILESIZE_EXCEEDED)
        return "response larger than " + std::to_string(maxBytes) + " bytes";
    if (errorText[0] != '\0') return errorText.data();
    return curl_easy_strerror(result);
}

CurlTransport::CurlTransport() {
    ensureCurlGlobal();
    multi_ = curl_multi_init();
}

CurlTransport::~CurlTransport() {
    // Easy handles must leave the multi handle before clear() frees them, and the multi handle
    // itself goes last.
    for (const auto& t : transfers_) curl_multi_remove_handle(multi_, t->easy);
    transfers_.clear();
    curl_multi_cleanup(multi_);
}

std::string CurlTransport::refusal(const std::string& url) {
    CURLU* handle = curl_url();
    std::string reason = checkUrl(handle, url);
    curl_url_cleanup(handle);
    return reason;
}

// A refusal or a failed setup finishes the request inside this call, with status 0, so the caller
// of get() or post() may receive one that is already done. Such a transfer never enters transfers_
// and is freed on return.
void CurlTransport::start(const std::shared_ptr<WebRequest>& request) {
    auto transfer = std::make_unique<Transfer>();
    transfer->request = request;
    transfer->maxBytes = maxResponseBytes_;
    transfer->url = curl_url();
    if (std::string reason = checkUrl(transfer->url, request->url()); !reason.empty()) {
        Log::write("Web request to " + request->url() + " refused: " + reason);
        finish(*request, 0, {}, "Refused: " + reason);
        return;
    }
    transfer->easy = curl_easy_init();
    if (!transfer->easy || !configure(*transfer) ||
        curl_multi_add_handle(multi_, transfer->easy) != CURLM_OK) {
        finish(*request, 0, {}, "could not start the transfer");
        return;
    }
    transfers_.push_back(std::move(transfer));
}

// The result covers the checked URL, the two protocol limits and the POST body; start() gives up
// when one of those can't be set.
bool CurlTransport::configure(Transfer& t) {
    CURL* e = t.easy;
    bool ok = curl_easy_setopt(e, CURLOPT_CURLU, t.url) == CURLE_OK;
    ok = ok && curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK;
    // Redirects may only lead to https, so a loopback exception can never be bounced elsewhere.
    ok = ok && curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "https") == CURLE_OK;
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
    // The answers are not signed; TLS with full checks is what protects them.
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps curl from using signals for timeouts, which is needed when several threads run.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    // Loopback requests go direct even when the environment names a proxy.
    curl_easy_setopt(e, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    // Stops early when the server announces a length over the limit; onBody covers answers that
    // announce none.
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t.maxBytes));
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorText.data());
    // Lets complete() get from curl's easy handle back to the Transfer.
    curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::onBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &Transfer::onHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, &t);
    if (t.request->method() == WebRequest::Method::Post) {
        const std::string fields = t.request->form().encode();
        // The size has to be set before the copy, since curl otherwise measures the string itself.
        // The copying option is needed because `fields` is gone when this block ends, before the
        // transfer runs.
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(fields.size()));
        ok = ok && curl_easy_setopt(e, CURLOPT_COPYPOSTFIELDS, fields.c_str()) == CURLE_OK;
    }
    return ok;
}

void CurlTransport::poll() {
    // Done first, so a disposed request costs no more network work and is never completed.
    dropAbandoned();
    if (transfers_.empty()) return;
    int running = 0;
    if (CURLMcode rc = curl_multi_perform(multi_, &running); rc != CURLM_OK)
        Log::write(std::string("curl_multi_perform: ") + curl_multi_strerror(rc));
    int queued = 0;
    // complete() removes the easy handle, after which `msg` may no longer be read; its handle and
    // result are therefore passed by value.
    while (CURLMsg* msg = curl_multi_info_read(multi_, &queued))
        if (msg->msg == CURLMSG_DONE) complete(msg->easy_handle, msg->data.result);
    // Finished transfers have already left the list, so this reaches only those still running.
    for (const auto& t : transfers_) setProgress(*t->request, t->progress());
}

void CurlTransport::complete(CURL* easy, CURLcode result) {
    Transfer* t = nullptr;
    curl_easy_getinfo(easy, CURLINFO_PRIVATE, &t);
    // Remains 0 when no response arrived. A transfer that breaks off after the headers keeps its
    // real status, for example 200 together with an error and an empty body.
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    auto code = static_cast<int>(status);
    if (result != CURLE_OK)
        finish(*t->request, code, {}, t->failure(result));
    else
        finish(*t->request, code, std::move(t->body), isSuccess(code) ? "" : statusError(code, t->reason));
    // Destroys the Transfer, so `t` must not be used after this.
    remove(t);
}

void CurlTransport::dropAbandoned() {
    // Collected first, because remove() erases from the vector this loop walks.
    std::vector<const Transfer*> abandoned;
    for (const auto& t : transfers_) {
        // Nobody can read a GET that only we still hold, and it has no effect on the server: stop it.
        // A POST keeps running, since its effect on the server is the point.
        const bool unread = t->request.use_count() == 1 && t->request->method() == WebRequest::Method::Get;
        if (t->request->isDisposed() || unread) abandoned.push_back(t.get());
    }
    for (const Transfer* t : abandoned) remove(t);
}

void CurlTransport::remove(const Transfer* transfer) {
    auto it = std::find_if(transfers_.begin(), transfers_.end(),
                           [transfer](const auto& t) { return t.get() == transfer; });
    if (it == transfers_.end()) return;
    // Has to come before the erase, whose Transfer destructor frees the easy handle.
    curl_multi_remove_handle(multi_, (*it)->easy);
    transfers_.erase(it);
}

// A disposed request stays in the list until the next poll(), so it is left out of the count here.
std::size_t CurlTransport::inFlight() const {
    return static_cast<std::size_t>(std::count_if(transfers_.begin(), transfers_.end(),
                                                  [](const auto& t) { return !t->request->isDisposed(); }));
}

} // namespace eng
