# Regenerates the font tables from tools/fonts/bitmap-fonts.txt into OUTPUT and
# fails unless they equal the checked-in view/bitmap_fonts_data.cpp.
execute_process(COMMAND ${PYTHON} ${SOURCE_DIR}/tools/gen_bitmap_fonts.py ${SOURCE_DIR}/tools/fonts/bitmap-fonts.txt
                        ${OUTPUT}
                RESULT_VARIABLE generated)
if(NOT generated EQUAL 0)
    message(FATAL_ERROR "the generator failed on tools/fonts/bitmap-fonts.txt")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUTPUT} ${SOURCE_DIR}/view/bitmap_fonts_data.cpp
                RESULT_VARIABLE same)
if(NOT same EQUAL 0)
    message(FATAL_ERROR "view/bitmap_fonts_data.cpp is not what tools/gen_bitmap_fonts.py makes of "
                        "tools/fonts/bitmap-fonts.txt; regenerate it")
endif()
