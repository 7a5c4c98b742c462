// The small picture the server shows for an account that displays a "network" avatar: a PNG of its own
// making, a face on a colour chosen by the uid, so rankings show something on loopback.
#pragma once

#include <cstdint>
#include <string>

namespace quiz::server {

class AvatarPicture {
public:
    static constexpr int SIZE = 64;

    static std::string png(int64_t uid);
};

} // namespace quiz::server
