// A check of a frame file and index against what the application expects of
// them: the frames it shows (menus, messages, and every explanation frame of
// the six sections, as its own routines show them: program_frames.h) are
// present and fit the screen areas they are shown in,
// counting each highlight character as the blank it shows as; the answer
// keys hold one letter A-E per question; and the score conversion tables
// hold an element of at most 4 characters for every raw score.
#pragma once

#include <string>
#include <vector>

#include "frametool/frame_files.h"

namespace verimont::frametool {

// One line per problem ("frame 240: ..."); none when the files are fine.
std::vector<std::string> check_frame_files(const FrameFiles& files, char terminator,
                                           char highlight);

}  // namespace verimont::frametool
