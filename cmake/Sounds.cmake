# The target `sounds`: renders the recipes and the pieces of assets/sounds to Ogg files (docs/sound.md).
if(NOT QUILLMARK_SOUNDS)
  return()
endif()

find_package(Python3 3.9 REQUIRED COMPONENTS Interpreter)
foreach(tool sox abc2midi fluidsynth)
  find_program(QUILLMARK_${tool}_PROGRAM ${tool} REQUIRED)
endforeach()
find_file(QUILLMARK_SOUNDFONT TimGM6mb.sf2 PATHS /usr/share/sounds/sf2 /usr/share/soundfonts REQUIRED
          DOC "The General MIDI sound font that plays the music")

function(quillmark_add_sounds)
  set(source_dir ${PROJECT_SOURCE_DIR}/assets/sounds)
  set(out_dir ${CMAKE_BINARY_DIR}/share/quillmark/sounds)
  set(script ${PROJECT_SOURCE_DIR}/scripts/render_sounds.py)
  file(GLOB sources CONFIGURE_DEPENDS ${source_dir}/music/*.abc ${source_dir}/recipes/*.sox)

  foreach(source ${sources})
    cmake_path(GET source STEM stem)
    if(source MATCHES "\\.abc$")
      set(names ${stem})
      set(shared "")
    else()
      # A recipe file names its own outputs, so an edit has to be seen at configure time too.
      set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
      file(STRINGS ${source} names REGEX "^\\[")
      list(TRANSFORM names REPLACE "^\\[([a-z0-9_]+)\\].*" "\\1")
      set(shared ${source_dir}/recipes/materials.sox)
    endif()
    list(TRANSFORM names REPLACE "(.+)" "${out_dir}/\\1.ogg" OUTPUT_VARIABLE outputs)
    add_custom_command(
      OUTPUT ${outputs}
      COMMAND Python3::Interpreter ${script} ${source} ${out_dir} --soundfont ${QUILLMARK_SOUNDFONT}
      DEPENDS ${source} ${shared} ${script}
      COMMENT "Rendering sound: ${stem}"
      VERBATIM)
    list(APPEND all_outputs ${outputs})
  endforeach()
  add_custom_target(sounds ALL DEPENDS ${all_outputs})
endfunction()

quillmark_add_sounds()
