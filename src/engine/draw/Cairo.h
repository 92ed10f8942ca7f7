#pragma once

#include <cairo.h>
#include <glib-object.h>

#include <memory>

#include "engine/draw/Bitmap.h"
#include "engine/draw/Owned.h"

namespace torqlet {

template <class T>
using GObjectPtr = Owned<T, g_object_unref>;
using CairoPtr = Owned<cairo_t, cairo_destroy>;
using CairoSurfacePtr = Owned<cairo_surface_t, cairo_surface_destroy>;

/// A surface over the bitmap's own pixels, which must outlive it.
inline CairoSurfacePtr SurfaceOver(Bitmap& bitmap) {
  return CairoSurfacePtr(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()),
                                                             CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height,
                                                             bitmap.Pitch()));
}

/// A context that draws into the bitmap, which must outlive it.
inline CairoPtr PaintOn(Bitmap& bitmap) {
  return CairoPtr(cairo_create(SurfaceOver(bitmap).get()));
}

}  // namespace torqlet
