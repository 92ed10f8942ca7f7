# The target `sounds` turns each source below assets/sounds into the clips it names, below generated/sounds.

find_program(SOX sox REQUIRED)
find_program(ABC2MIDI abc2midi REQUIRED)
find_program(FLUIDSYNTH fluidsynth REQUIRED)
find_file(TORQLET_SOUNDFONT TimGM6mb.sf2 PATHS /usr/share/sounds/sf2 /usr/share/soundfonts REQUIRED)

block()
  set(tool ${PROJECT_SOURCE_DIR}/tools/make-sounds.py)
  set(extension_bgm ogg)
  set(extension_effect wav)
  foreach(type bgm effect)
    set(folder ${PROJECT_BINARY_DIR}/generated/sounds/${type})
    file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/sounds/${type}/*.abc
         ${PROJECT_SOURCE_DIR}/assets/sounds/${type}/*.sox)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${sources})
    foreach(source IN LISTS sources)
      file(STRINGS ${source} clips REGEX "^T:")
      list(TRANSFORM clips REPLACE "^T: *([a-z0-9_]+).*" ${folder}/\\1.${extension_${type}})
      cmake_path(GET source FILENAME name)
      add_custom_command(OUTPUT ${clips} DEPENDS ${source} ${tool} COMMENT "Making the sounds of ${type}/${name}"
        COMMAND Python3::Interpreter ${tool} --soundfont ${TORQLET_SOUNDFONT} ${type} ${source} ${folder})
      list(APPEND all_clips ${clips})
    endforeach()
  endforeach()
  add_custom_target(sounds ALL DEPENDS ${all_clips})
endblock()
