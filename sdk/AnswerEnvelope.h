// The server's answer {"result": bool, "code": string, "payload": JSON text of an object} as the request
// channel reads it. Every way the text can be wrong is a fault the channel answers with -300.
#pragma once

#include "engine/json/Json.h"

#include <string>
#include <string_view>

class AnswerEnvelope {
public:
    enum class Fault {
        None,
        NoValue,   // not JSON, or JSON null
        NotObject, // JSON, but no object
        Malformed  // an envelope field of the wrong type
    };

    Fault fault = Fault::None;
    // Why the answer was refused, as it is logged.
    std::string problem;
    bool result = false;
    // The server's code of a refused answer; "" when it sent none.
    std::string code;
    // The SDK error code of a common server code ("common_1" .. "common_5"); 0 for any other answer.
    int commonError = 0;
    // The decoded payload; an empty object when it was absent or held no JSON object. Not read for an
    // answer refused with a common code.
    eng::Json payload = eng::Json::object();

    static AnswerEnvelope read(std::string_view text);
    static int commonErrorOf(std::string_view code);
};
