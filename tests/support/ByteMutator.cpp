#include "tests/support/ByteMutator.h"

#include <algorithm>

namespace quiz::test {

ByteMutator::ByteMutator(std::vector<std::string> examples, uint32_t seed)
    : examples_(std::move(examples)), random_(seed) {}

std::string ByteMutator::next() {
    std::string bytes = examples_[below(examples_.size())];
    const size_t changes = 1 + below(3);
    for (size_t i = 0; i < changes; ++i) change(bytes);
    return bytes;
}

void ByteMutator::change(std::string& bytes) {
    if (bytes.empty()) return;
    const size_t at = below(bytes.size());
    const size_t length = 1 + below(std::min<size_t>(bytes.size() - at, 64));
    switch (below(5)) {
    case 0: // a flipped bit
        bytes[at] = char(bytes[at] ^ (1 << below(8)));
        break;
    case 1: // a byte set to one of the values that mean most to a reader
        bytes[at] = "\x00\xff\x7f\x80\"\\{}%&="[below(11)];
        break;
    case 2: // the tail cut off
        bytes.resize(at);
        break;
    case 3: // a stretch cut out
        bytes.erase(at, length);
        break;
    default: // a stretch repeated
        bytes.insert(at, bytes.substr(at, length));
        break;
    }
}

} // namespace quiz::test
