#pragma once

#include "platform/files.h"

namespace sdl {

/// Content files through SDL's file layer: plain files on the desktop, the package's assets on
/// Android (where relative paths name assets).
class SdlFiles final : public platform::Files {
public:
    bool ReadText(const std::string& path, std::string& out, std::string& error) override;
    bool Exists(const std::string& path) override;
};

} // namespace sdl
