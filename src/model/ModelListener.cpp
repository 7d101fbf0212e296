#include "model/ModelListener.h"

namespace {

ModelListener silentListener;
ModelListener* currentListener = &silentListener;

} // namespace

ModelListener& modelListener() {
    return *currentListener;
}

void setModelListener(ModelListener* listener) {
    currentListener = listener ? listener : &silentListener;
}
