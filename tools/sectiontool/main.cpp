// sectiontool: the practice test's sections from their sources.
//
//   sectiontool check SECTION.txt                      what is missing or does not fit
//   sectiontool frames SECTION.txt OUT.frames.txt      frame-file source of the section
//   sectiontool drawings SECTION.txt FOLDER OUT.run    statements that draw its figures
//   sectiontool booklet-section SECTION.txt OUT.html   its booklet pages
//   sectiontool booklet OUT.html PAGES.html ...        the whole booklet
//   sectiontool sheet PAGE PREFIX OUT.run              a page of the timed answer sheet
//   sectiontool skeleton N OUT.txt                     a complete section, placeholder texts
//
// frames, drawings and booklet-section refuse a section with problems (each
// printed as FILE:LINE: ...). FOLDER is where the statement runner's dumps go.
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "authoring/source_file.h"
#include "sectiontool/booklet.h"
#include "sectiontool/drawings.h"
#include "sectiontool/section_frames.h"
#include "sectiontool/section_source.h"
#include "sectiontool/skeleton.h"

namespace {

using namespace verimont;

constexpr int kUsageStatus = 64;

int usage()
{
    std::cerr << "usage: sectiontool check SECTION.txt\n"
                 "       sectiontool frames SECTION.txt OUT.frames.txt\n"
                 "       sectiontool drawings SECTION.txt FOLDER OUT.run\n"
                 "       sectiontool booklet-section SECTION.txt OUT.html\n"
                 "       sectiontool booklet OUT.html PAGES.html ...\n"
                 "       sectiontool sheet 1|2 PREFIX OUT.run\n"
                 "       sectiontool skeleton 1-6 OUT.txt\n";
    return kUsageStatus;
}

// The section, or nothing after its problems are printed.
std::optional<sectiontool::Section> complete_section(std::string_view path)
{
    sectiontool::Section section =
        sectiontool::parse_section(authoring::read_whole_file(path), path);
    const std::vector<std::string> problems = sectiontool::section_problems(section);
    for (const std::string& problem : problems) {
        std::cerr << problem << '\n';
    }
    if (!problems.empty()) {
        return std::nullopt;
    }
    return section;
}

int run(const std::vector<std::string_view>& words)
{
    const std::string_view command = words[0];
    if (command == "sheet" && words.size() == 4) {
        const int page = words[1] == "1" ? 1 : words[1] == "2" ? 2 : 0;
        if (page == 0) {
            return usage();
        }
        authoring::write_whole_file(words[3], sectiontool::answer_sheet_script(page, words[2]));
        return 0;
    }
    if (command == "skeleton" && words.size() == 3) {
        const int section = words[1].size() == 1 ? words[1][0] - '0' : 0;
        if (section < 1 || section > 6) {
            return usage();
        }
        authoring::write_whole_file(words[2], sectiontool::skeleton_section(section));
        return 0;
    }
    if (command == "booklet" && words.size() >= 2) {
        std::vector<std::string> pages;
        for (std::size_t i = 2; i < words.size(); ++i) {
            pages.push_back(authoring::read_whole_file(words[i]));
        }
        authoring::write_whole_file(words[1], sectiontool::booklet_document(pages));
        return 0;
    }
    const std::size_t expected = command == "check" ? 2 : command == "drawings" ? 4 : 3;
    if (words.size() != expected || (command != "check" && command != "frames" &&
                                     command != "drawings" && command != "booklet-section")) {
        return usage();
    }
    const std::optional<sectiontool::Section> section = complete_section(words[1]);
    if (!section) {
        return 1;
    }
    if (command == "frames") {
        authoring::write_whole_file(words[2], sectiontool::frame_source_text(*section));
    } else if (command == "drawings") {
        authoring::write_whole_file(words[3], sectiontool::drawing_script(*section, words[2]));
    } else if (command == "booklet-section") {
        const sectiontool::BookletSection booklet = sectiontool::booklet_section(*section);
        for (const std::string& problem : booklet.problems) {
            std::cerr << problem << '\n';
        }
        if (!booklet.problems.empty()) {
            return 1;
        }
        authoring::write_whole_file(words[2], booklet.html);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string_view> words(argv + 1, argv + argc);
    if (words.empty()) {
        return usage();
    }
    try {
        return run(words);
    } catch (const std::exception& error) {
        std::cerr << "sectiontool: " << error.what() << '\n';
        return 1;
    }
}
