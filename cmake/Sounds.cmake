# Lists what content/ has to be heard: TRACK_NAMES, EFFECT_NAMES and the SOUND_FILES that they become.
set(content "${PROJECT_SOURCE_DIR}/content")

file(GLOB TRACK_NAMES CONFIGURE_DEPENDS RELATIVE "${content}/music" "${content}/music/*.abc")
list(TRANSFORM TRACK_NAMES REPLACE "\\.abc$" "")

set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${content}/sounds/effects.txt")
file(READ "${content}/sounds/effects.txt" EFFECT_TABLE)
string(REGEX MATCHALL "\nSFX[A-Za-z0-9]+" EFFECT_NAMES "${EFFECT_TABLE}")
list(TRANSFORM EFFECT_NAMES STRIP)

set(SOUND_FILES ${TRACK_NAMES} ${EFFECT_NAMES})
list(TRANSFORM SOUND_FILES REPLACE ".+" "${VELKARROW_BAKED_DIR}/sounds/\\0.ogg")
