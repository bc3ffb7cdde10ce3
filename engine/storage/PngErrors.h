#pragma once
// libpng reports errors by longjmp. Its callbacks only copy the message into plain
// storage, because a longjmp skips every destructor between libpng and the setjmp.
#include <cstring>

#include <png.h>

namespace engine::png {

struct ErrorText {
    char message[160] = "";
};

inline void OnError(png_structp png, png_const_charp message) {
    auto* error = static_cast<ErrorText*>(png_get_error_ptr(png));
    std::strncpy(error->message, message, sizeof error->message - 1);
    png_longjmp(png, 1);
}

// Warnings are about ancillary data we do not use; the picture stands.
inline void OnWarning(png_structp, png_const_charp) {}

}  // namespace engine::png
