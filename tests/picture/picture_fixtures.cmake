# SPDX-License-Identifier: GPL-3.0-or-later
# Picture files written on the spot, for the picture tests and the picture benchmark; whichever
# of the two comes first defines the library.
include_guard(GLOBAL)
add_library(quilmo_picture_fixtures STATIC ${CMAKE_CURRENT_LIST_DIR}/picture_fixtures.h
  ${CMAKE_CURRENT_LIST_DIR}/picture_fixtures.cpp)
target_include_directories(quilmo_picture_fixtures PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(quilmo_picture_fixtures PUBLIC Qt6::Gui PRIVATE JPEG::JPEG)
