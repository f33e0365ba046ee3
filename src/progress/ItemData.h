#pragma once
// ItemData: one reward item, a prop kind and a count (sign-in days, task rewards, boxes).

#include "board/PropType.h"

namespace zeph {

struct ItemData {
    PropType m_type = PropType::Other;
    int m_num = 0;

    ItemData() = default;
    ItemData(PropType type, int num) : m_type(type), m_num(num) {}
};

}  // namespace zeph
