/*
 * Draws the material's texture over the widget's rectangle. A bitmap goes before sprite art, and
 * only the art is given the material's shader as its blend. Without a material or a picture
 * nothing is drawn.
 */
#include "framework/extras/MeshRenderer.h"

#include "engine/scene/Bind.h"

namespace torqlet {

TQ_BIND(MeshRenderer);

void MeshRenderer::Draw(Canvas& canvas, const Affine& toScreen, Color tint) {
  if (!material) return;
  const Picture& texture = material->mainTexture;
  if (texture.bitmap) {
    canvas.DrawBitmap(texture.bitmap, toScreen, LocalRect(), tint);
  } else if (texture.art) {
    canvas.DrawSprite(*texture.art, toScreen, LocalRect(), tint, {.blend = material->shader});
  }
}

}  // namespace torqlet
