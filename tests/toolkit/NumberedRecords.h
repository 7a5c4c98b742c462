// Data records for list tests: record i carries the number i, so a row shows which record it holds.
#pragma once

#include <memory>

#include "toolkit/GMenuList.h"

namespace quiz::test {

struct Numbered : GMenuList::IDataItem {
    explicit Numbered(int i) : index(i) {}
    int index;
};

inline GMenuList::DataList numbered(int n) {
    GMenuList::DataList out;
    for (int i = 0; i < n; ++i) out.push_back(std::make_shared<Numbered>(i));
    return out;
}

} // namespace quiz::test
