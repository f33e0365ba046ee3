#pragma once
// IModel: a screen's model object as the model registry holds it; its one initialising operation is the
// owner's to call, never the registry's.

namespace zeph {

class IModel {
  public:
    virtual ~IModel() = default;
    virtual void Init() = 0;
};

}  // namespace zeph
