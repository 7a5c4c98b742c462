// Damaged copies of good inputs for the mutation tests of the readers of outside input: from a fixed
// seed, so every run (and both build passes) reads the same inputs. Each copy takes one to three
// changes: bits flipped, a cut (the tail or a stretch in the middle) or a stretch repeated.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace quiz::test {

class ByteMutator {
public:
    ByteMutator(std::vector<std::string> examples, uint32_t seed);

    // The next damaged copy of one of the examples.
    std::string next();

private:
    size_t below(size_t n) { return n == 0 ? 0 : size_t(random_()) % n; }
    void change(std::string& bytes);

    std::vector<std::string> examples_;
    std::mt19937 random_;
};

} // namespace quiz::test
