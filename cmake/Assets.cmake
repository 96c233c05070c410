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
file(COPY ${fonts} DESTINATION ${CMAKE_BINARY_DIR}/fonts)
