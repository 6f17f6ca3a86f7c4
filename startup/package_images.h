// Start-up's fetch of the package images into the pointers of engine/package_images.h.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

// Fetches the images of all 24 packages in start-up's look-up order, handing the std_logic_1164
// image to the engine right after it is fetched. A package that no unit registered is a fault
// that the engine reports before time 0 (exit code 2), naming the package.
void nelto_fetch_all_package_images(void);

// The same for test benches that register only some packages: those not registered are skipped
// and their pointers stay null.
void nelto_fetch_package_images(void);

#ifdef __cplusplus
}
#endif
