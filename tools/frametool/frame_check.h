// A check of a frame file and index against what the application expects of
// them: the frames it shows are present and fit the screen areas they are
// shown in, the answer keys hold one letter A-E per question, and the score
// conversion tables hold an element for every raw score.
//
// Not yet checked: the explanation frames of the six sections.
#pragma once

#include <string>
#include <vector>

#include "frametool/frame_files.h"

namespace verimont::frametool {

// One line per problem ("frame 240: ..."); none when the files are fine.
std::vector<std::string> check_frame_files(const FrameFiles& files, char terminator);

}  // namespace verimont::frametool
