#include "tests/e2e/RecordingTransport.h"

#include "engine/net/WebRequest.h"

namespace quiz::test {

void RecordingTransport::start(const std::shared_ptr<eng::WebRequest>& request) {
    // Pictures fetched by address carry no action: only the protocol's forms are noted.
    if (const eng::WebForm& form = request->form(); form.contains("action"))
        sent_.push_back({form.value("action"), form.value("lang"), shown_()});
    CurlTransport::start(request);
}

} // namespace quiz::test
