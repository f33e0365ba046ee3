#pragma once
// Nine references to records of its own kind (a record of nine fields), each null until set. The
// references do not own what they point at.

namespace zeph {

struct NineRefsRecord {
    NineRefsRecord* ref1 = nullptr;
    NineRefsRecord* ref2 = nullptr;
    NineRefsRecord* ref3 = nullptr;
    NineRefsRecord* ref4 = nullptr;
    NineRefsRecord* ref5 = nullptr;
    NineRefsRecord* ref6 = nullptr;
    NineRefsRecord* ref7 = nullptr;
    NineRefsRecord* ref8 = nullptr;
    NineRefsRecord* ref9 = nullptr;
};

}  // namespace zeph
