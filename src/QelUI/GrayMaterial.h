#pragma once
// The grey ratio "_GrayRatio" (0 own colours, 1 fully grey) shared by every image that carries the
// material; SetIsGray writes it and every image that carries it draws it (Graphic::grey).

namespace zeph {

struct GrayMaterial {
    float _GrayRatio = 0;
};

}  // namespace zeph
