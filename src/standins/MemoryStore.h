#pragma once

#include "platform/Store.h"

namespace Standins {

/// A store that lasts as long as the process.
class MemoryStore : public Platform::Store {
protected:
    Failure Write(const Keys&) override { return {}; }
    Failure Erase() override { return {}; }
};

}  // namespace Standins
