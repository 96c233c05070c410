# The programs look for `content/` and `fonts/` beside themselves.
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/content ${CMAKE_BINARY_DIR}/content SYMBOLIC)

set(fonts
    quicksand/Quicksand-Bold.ttf
    noto/NotoSans-Bold.ttf
    noto/NotoSansArabic-Bold.ttf
    noto/NotoSansHebrew-Bold.ttf
    noto/NotoSansThai-Bold.ttf
    noto/NotoSansDevanagari-Bold.ttf
    noto/NotoColorEmoji.ttf)
list(TRANSFORM fonts PREPEND /usr/share/fonts/truetype/)
# Copied at every build, so that a font package installed or updated after configuring is picked up.
add_custom_target(fonts ALL
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/fonts
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${fonts} ${CMAKE_BINARY_DIR}/fonts
    COMMENT "Copying the fonts beside the content")
