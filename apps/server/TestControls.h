// The out-of-band controls tests use, under "/_fixture/" on the server's own port, only when the server
// runs with --test-controls. Bodies and answers are JSON; a bad control answers 400 with {"error"}.
//   POST /_fixture/reset                      every account, log entry, armed failure and clock offset
//   POST /_fixture/profile   {"uid"?, "preset"?, values...}
//   GET  /_fixture/account/<uid>              {"user_info", "app_info"}
//   GET|POST /_fixture/clock {"set": s} | {"advance": s} | {"real": true}  ->  {"now", "frozen"}
//   POST /_fixture/fail      {"kind", "action"?, "code"?, "user_info"?, "seconds"?}
//   GET  /_fixture/log                        {"requests": [...]}
//   POST /_fixture/log/clear
//   POST /_fixture/config    {"min_version": n}
#pragma once

namespace httplib {
class Server;
}

namespace quiz::server {

class GameServer;

class TestControls {
public:
    static void install(httplib::Server& http, GameServer& game);
};

} // namespace quiz::server
