#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/draw/Canvas.h"
#include "framework/resources/Picture.h"

namespace torqlet {

/// A texture and the way it is drawn. The engine's shaders are its blend modes, "Normal" and "Additive".
struct Material {
  /// Looks `shaderName` up again. False, with the shader unchanged, when there is none of that name.
  bool RefreshShader();

  std::string shaderName = "Normal";
  Blend shader = Blend::Normal;
  Picture mainTexture;
};

namespace Util {

/// Loads both and gives the material the texture. Null, with an error in the log, when there is no such material.
std::shared_ptr<Material> LoadTexture(std::string_view matPath, std::string_view texPath);
void LoadTexture(Material* material, const Picture& texture);

/// Leaves the material with one blank pixel, and lets go of both.
void UnloadTexture(std::string_view matPath, std::string_view texPath);
void UnloadTexture(Material* material, const Picture& texture);

}  // namespace Util
}  // namespace torqlet
