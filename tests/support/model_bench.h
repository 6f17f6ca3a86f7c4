// A test bench for models: the standard packages are registered first, and the package-image
// pointers are fetched before the design is elaborated, as start-up does.
#pragma once

#include <string>

#include "startup/package_images.h"
#include "platform/engine/testbench/testbench.h"
#include "platform/stdpkg/registration.h"

namespace nelto::testbench {

class ModelBench : public TestBench {
public:
    ModelBench() {
        set_data_root(NELTO_SOURCE_DIR);
        stdpkg::register_standard_packages();
    }
    void elaborate(const std::string& top) {
        nelto_fetch_package_images();
        TestBench::elaborate(top);
    }
};

}  // namespace nelto::testbench
