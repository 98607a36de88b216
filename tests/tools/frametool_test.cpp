// The frame file and index's source: round trips, errors, the sample data
// set read back through the program's own frame reader, and the shapes the
// figure check finds in a figure's dots.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "authoring/source_file.h"
#include "frames/frames.h"
#include "frametool/bench.h"
#include "frametool/figure_shapes.h"
#include "frametool/frame_check.h"
#include "frametool/frame_contrast.h"
#include "frametool/frame_files.h"
#include "frametool/frame_source.h"
#include "frametool/program_figures.h"
#include "support/machine.h"

namespace verimont::frametool {
namespace {

// Takes frame sources through parsing and building into a frame file and its index, and back
// through dumping and formatting, where the bytes must come out unchanged. Further tests hand
// built files to the program's own frame reader and to the checks of layout and highlight
// contrast. The last ones look for radicals and boxes in dots drawn on a bench, and run the
// program's pages with a key that does not fit. The sample source is read once, before the tests
// run, and only read after that.
const std::string kSampleSource =
    authoring::read_whole_file(std::string(VERIMONT_SAMPLE_SOURCES) + "/KW52.frames.txt");

// Parsing and building both get the name "x.txt", so an error from either step starts with it, as
// the expected messages below do.
FrameFiles build(std::string_view source)
{
    return build_frame_files(parse_frame_source(source, "x.txt"), "x.txt");
}

// The terminator is passed separately because the two files do not say which byte it is. Only the
// rebuilt files are compared; the source between them is printed when they differ.
void expect_round_trip(const FrameFiles& files, char terminator)
{
    const std::string source = format_frame_source(dump_frame_files(files, terminator));
    const FrameFiles rebuilt = build(source);
    EXPECT_EQ(rebuilt.frame_file, files.frame_file) << source;
    EXPECT_EQ(rebuilt.index_file, files.index_file) << source;
}

TEST(Frametool, BuildsTextsWithTerminatorsAndAnIndexWithEmptyRecords)
{
    const FrameFiles files = build(
        "terminator \"~\"\n"
        "frame 2\n|AB\n|CD\nbytes \"\\r\\n\"\n"
        "frame 0 3\n|x\\\\y\\x01\n");
    EXPECT_EQ(files.frame_file, "AB\r\nCD~\r\nx\\y\x01~");
    // Each record is an offset set right in 7 places, plus CR LF. "AB", CR LF, "CD", "~" and the
    // two filler bytes take 4 + 2 + 1 + 2 = 9 bytes, so the second text starts at 9. Frames 0 and
    // 3 share it, frame 2 starts at 0, and frame 1, which is not given, gets -1.
    EXPECT_EQ(files.index_file, "      9\r\n     -1\r\n      0\r\n      9\r\n");
}

TEST(Frametool, TheSampleRoundTripsByteForByte)
{
    expect_round_trip(build(kSampleSource), '~');
}

TEST(Frametool, UnusualFilesRoundTripByteForByte)
{
    struct Case
    {
        const char* what;
        FrameFiles files;
        char terminator;
    };
    // The terminator is replaced by "x", since it would otherwise end the text halfway.
    const std::string all_bytes = [] {
        std::string bytes;
        for (int b = 0; b < 256; ++b) {
            bytes += b == '~' ? 'x' : static_cast<char>(b);
        }
        return bytes;
    }();
    // The offsets aim at awkward places. In "HELLO~WORLD~", 2 falls inside the first text, 5 on
    // its terminator, 6 on the second text and 99 beyond the 12 bytes. The NUL case gives its
    // length of 7 because the text itself holds zero bytes.
    const Case cases[] = {
        {"every byte but the terminator, lone CR and LF, trailing blanks",
         {"lead~" + all_bytes + "~A\rB\nC\n\rD \r\n \r\n~", "      5\r\n    267\r\n"},
         '~'},
        {"a record inside another text, one at the terminator, one past the end",
         {"HELLO~WORLD~", "      0\r\n      2\r\n      5\r\n     99\r\n      6\r\n"},
         '~'},
        {"zero-padded offsets, another record end, trailing -1 records, an index trailer",
         {"A~B~", "0000002 \n-000001 \n0000000 \n-000001 \n\x1A"},
         '~'},
        {"mixed layouts and a malformed record",
         {"A~B~", "      2\r\n2      \r\n  junk \r\n     -1\r\n"},
         '~'},
        {"a last text without its terminator", {"A~tail", "      2\r\n      0\r\n"}, '~'},
        {"filler only and no index", {"just bytes", ""}, '~'},
        {"a NUL terminator and line breaks",
         {std::string("A\r\nB\0C\0", 7), "      0\r\n      5\r\n"},
         '\0'},
        {"CR as the terminator", {"A\rB\r\n", "      0\r\n      2\r\n"}, '\r'},
    };
    for (const Case& c : cases) {
        // The comparison is made in a helper shared by these cases, so a failure would not tell
        // which one it came from without this.
        SCOPED_TRACE(c.what);
        expect_round_trip(c.files, c.terminator);
    }
}

TEST(Frametool, DumpWritesFramesAsTextLines)
{
    const std::string source =
        format_frame_source(dump_frame_files({"T1\r\nT2 ~\r\n", "      0\r\n"}, '~'));
    // The index layout is read off the single record: six blanks before the 0 mean right
    // alignment, and the record ends with CR LF.
    EXPECT_NE(source.find("terminator \"~\"\nindex-align right\nindex-end \"\\r\\n\"\n"),
              std::string::npos)
        << source;
    // The blank at the end of the second line is written as \x20, so it stays visible in the
    // source. The CR LF after the terminator belongs to no text and becomes a bytes line.
    EXPECT_NE(source.find("\nframe 0\n|T1\n|T2\\x20\nbytes \"\\r\\n\"\n"), std::string::npos)
        << source;
}

TEST(Frametool, ErrorsNameTheSourceAndLine)
{
    struct Case
    {
        std::string source;
        std::string error;
    };
    const Case cases[] = {
        {"frame 1\n", "x.txt:1: the terminator must come before the frames"},
        {"terminator \"~\"\n|text\n", "x.txt:2: a text line (\"|\") outside a frame"},
        {"terminator \"~\"\nframe 1\n|a~b\n", "x.txt:3: the text holds the frame terminator"},
        {"terminator \"~\"\nframe 1\n|ok\n\nframe 2 1\n",
         "x.txt:5: frame 1 is given twice (first on line 2)"},
        {"terminator \"~\"\nframe 1\nindex 1 \"      0\\r\\n\"\n",
         "x.txt:3: frame 1 is given twice (first on line 2)"},
        {"terminator \"~\"\nframe 40000\n",
         "x.txt:2: expected a frame number from 0 to 32767, not \"40000\""},
        {"terminator \"~\"\nframe\n", "x.txt:2: a frame needs its number"},
        {"terminator \"~\"\nframe 1 unterminated\nbytes \"x\"\n",
         "x.txt:3: the frame file ends with the unterminated frame before"},
        {"terminator \"~~\"\n", "x.txt:1: expected exactly 1 bytes, not 2"},
        {"terminator \"~\"\nindex-align middle\n", "x.txt:2: index-align is right, left or zero"},
        {"terminator \"~\"\nindex 3 \"short\"\n", "x.txt:2: expected exactly 9 bytes, not 5"},
        {"terminator \"~\"\nframe 1\n|bad \\x4\n", "x.txt:3: \\x needs two hex digits"},
        {"terminator \"~\"\nbytes \"x\" y\n", "x.txt:2: unexpected \"y\""},
        {"terminator \"~\"\nframes 1\n", "x.txt:2: unknown directive \"frames\""},
        {"terminator \"\\r\"\nframe 1\n|a\n|b\n",
         "x.txt:4: the line break holds the frame terminator"},
        {"# nothing\n", "x.txt: the terminator is not given"},
    };
    for (const Case& c : cases) {
        try {
            build(c.source);
            ADD_FAILURE() << "no error for\n" << c.source;
        } catch (const authoring::SourceError& error) {
            EXPECT_EQ(std::string(error.what()), c.error) << c.source;
        }
    }
}

TEST(Frametool, TooFewIndexRecordsIsAnError)
{
    try {
        build("terminator \"~\"\nindex-records 2\nframe 5\n");
        ADD_FAILURE() << "no error";
    } catch (const authoring::SourceError& error) {
        // Two records serve frames 0 and 1 only, since a frame's number is its place in the index.
        EXPECT_EQ(std::string(error.what()), "x.txt: index-records 2 leaves out frame 5");
    }
}

TEST(Frametool, TheProgramReadsTheSampleFramesAsWritten)
{
    // Given the sample built by the tool, in the test machine's folder
    const FrameFiles files = build(kSampleSource);
    testing::Machine machine;
    graphics::State& rt = machine.rt();
    // The base name, the terminator and both files have to be in place before the frame files are
    // opened. The name matches the files written below, and the terminator matches the one the
    // sample was built with.
    std::strcpy(rt.base_name.data(), "KW52");
    rt.frame_file.terminator = '~';
    machine.write_file("KW52.FRM", files.frame_file);
    machine.write_file("KW52.IND", files.index_file);
    frames::open_frame_files(rt);

    // When the main menu frame is loaded
    ASSERT_EQ(frames::load_frame(rt, 799), 0);

    // Then it holds the source's lines joined with CR LF
    const std::string text = rt.frame_file.buffer.data();
    // The carets are still there: loading hands over the highlight marks as plain characters.
    EXPECT_TRUE(text.starts_with("^MAIN MENU^\r\n\r\n^1^ Practice mode")) << text;
    EXPECT_TRUE(text.ends_with("\r\nType the number of your choice.")) << text;
    // A frame that cannot be loaded gives -1, where the menu above gave 0.
    EXPECT_EQ(frames::load_frame(rt, 800), -1);
}

TEST(FrametoolCheck, ReportsWhatTheApplicationWouldMiss)
{
    // Given frames that break each expectation once
    std::string source = "terminator \"~\"\nframe 799\n";
    // Twenty lines are one more than the 19 that fit.
    for (int line = 0; line < 20; ++line) {
        source += "|menu line\n";
    }
    source += "frame 802\n|" + std::string(76, 'w') + "\n";
    // "ABXDE" and 32 more letters make 37, one short of 38, and the X in third place is not an
    // answer. One frame thus breaks two expectations.
    source += "frame 240\n|ABXDE\n|" + std::string(32, 'A') + "\n";
    source += "frame 812\n|";
    // Elements count from 0, so 76 of them end at 75 and leave raw score 76 without a value.
    // Element 5 is also one character longer than the 4 allowed.
    for (int element = 0; element < 76; ++element) {
        source += element == 5 ? "@12345@ " : "@200@ ";
    }
    source += "\nframe 797\n|" + std::string(1921, 'x') + "\n";
    // This frame has to be last, because nothing may follow an unterminated frame in a source.
    source += "frame 780 unterminated\n|" + std::string(25, 'E') + "\n";

    const std::vector<std::string> problems = check_frame_files(build(source), '~', '^');

    const std::string expected[] = {
        "frame 799 (main menu): 20 lines; from row 4 only 19 fit",
        "frame 802 (practice section menu): line 1 shows 76 characters; from column 5 only 75 fit",
        "frame 240 (answer key): 37 letters for 38 questions",
        "frame 240 (answer key): question 3 has no letter A to E",
        "frame 812 (score table): 76 elements; raw scores 0 to 76 need 77",
        "frame 812 (score table): element 5 \"12345\" is longer than 4 characters",
        "frame 797: 1921 characters, more than the 1920 that are read",
        "frame 780: no terminator before the end of the file",
        "frame 798: missing",
        "frame 817: missing",
    };
    // Each message is looked up by itself, since the list holds more than these: the source gives
    // only a few frames, and others are reported missing too.
    for (const std::string& problem : expected) {
        EXPECT_NE(std::find(problems.begin(), problems.end(), problem), problems.end()) << problem;
    }
}

TEST(FrametoolCheck, HighlightsTooFaintOnTheirBackgroundAreReported)
{
    // The CGA colours measured as WCAG does: white on black is the most,
    // blue on black and light red on blue too little.
    EXPECT_NEAR(contrast_ratio(15, 0), 21.0, 0.01);
    EXPECT_NEAR(contrast_ratio(1, 0), 1.6, 0.05);
    EXPECT_NEAR(contrast_ratio(12, 1), 4.2, 0.05);
    // The order of the two colours does not matter: the lighter one is measured against the darker
    // one either way.
    EXPECT_NEAR(contrast_ratio(0, 7), contrast_ratio(7, 0), 1e-9);

    // Given a practice message (highlights in blue on black), a menu
    // (yellow on black), a Verbal explanation (light red on blue), a Verbal
    // choice (blue on light gray) and a Quantitative page (light magenta on
    // black), each with a highlighted word, and a message whose highlight
    // marks only a blank
    const FrameFiles files = build(
        "terminator \"~\"\nframe 792\n|Press^ENTER^.\nframe 799\n|^1^ Practice\n"
        "frame 1\n|The answer is^(B)^.\nframe 2\n|(A) is^wrong^.\nframe 501\n|answer^A^\n"
        "frame 793\n|Type^ ^and go.\n");
    // The last argument asks for the check on a colour display; the call at the end passes false
    // for a monochrome one.
    const std::vector<std::string> problems = check_highlight_contrast(files, '~', '^', true);
    // Both ratios, 1.6 and 4.2, are below the limit of 4.5. Frame 793 has the colours of frame 792
    // but is not listed, because a marked blank shows no letter that could be hard to read. The
    // whole list is compared, so a report on any of the other frames would fail the test.
    const std::vector<std::string> expected{
        "frame 792 (practice message after a wrong answer): its highlighted words, colour 1 on "
        "0, have a contrast of 1.6:1; at least 4.5:1 is needed",
        "frame 1 (Section I question 1): its highlighted words, colour 12 on 1, have a contrast "
        "of 4.2:1; at least 4.5:1 is needed",
    };
    EXPECT_EQ(problems, expected);
    // On a monochrome display highlights are reverse video: nothing to report.
    EXPECT_TRUE(check_highlight_contrast(files, '~', '^', false).empty());
}

// The dots of statements drawn in screen mode 4.
Dots drawn(std::string_view statements)
{
    // Each call has a bench of its own, so no dots are left over from earlier drawings. The mode
    // is set before the statements run, as they draw in graphics.
    Bench bench(platform::DriveMap("."));
    bench.run("SCREEN \"4\"\n" + std::string(statements));
    return bench.dots();
}

TEST(FigureShapes, RadicalsAndBoxesAreFoundOverTheirCells)
{
    const FigureShapes shapes = ShapeFinder().find(
        drawn("draw_radical \"3,5,1,3\"\ndraw_radical \"3,8,4,1\"\ndraw_radical \"12,30,9,2\"\n"
              "draw_cell_box \"6,2,2,3\"\ndraw_cell_box \"6,5,1,3\"\ndraw_circle \"140,60,30,1\"\n"
              "draw_line \"100,200,180,300,1,0\"\n"));
    // The first three numbers of a statement come back as the run of cells; the last one does not
    // affect the finding, as radicals drawn with 3, 1 and 2 all appear. The circle and the slanted
    // line are there to show that other strokes give no shape.
    EXPECT_EQ(shapes.radicals, (std::vector<CellRun>{{3, 5, 1}, {3, 8, 4}, {12, 30, 9}}));
    EXPECT_EQ(shapes.boxes, (std::vector<CellRun>{{6, 2, 2}, {6, 5, 1}}));
}

TEST(FigureShapes, AShapeWithOtherDotsInItsBoundsIsNotTakenForOne)
{
    // A line across a radical, a dot inside a box, and both within a filled area.
    std::string statements =
        "draw_radical \"3,5,2,3\"\ndraw_line \"20,36,30,36,1,0\"\n"
        "draw_cell_box \"6,2,2,3\"\ndraw_line \"50,20,50,20,1,0\"\n";
    // Dot rows 120 to 199 are filled across the whole width. The shapes added afterwards in text
    // rows 18 and 20, dots 144 to 151 and 160 to 167, are surrounded by set dots and have no
    // outline of their own left.
    for (int row = 120; row < 200; ++row) {
        statements +=
            "draw_line \"" + std::to_string(row) + ",0," + std::to_string(row) + ",319,1,0\"\n";
    }
    statements += "draw_radical \"18,10,3,3\"\ndraw_cell_box \"20,10,2,3\"\n";
    const FigureShapes shapes = ShapeFinder().find(drawn(statements));
    // The line at dot column 36 lies in cell column 4, left of the radical's first cell at column
    // 5. It still spoils the match, because the radical's bounds take in the sign in front of the
    // run.
    EXPECT_EQ(shapes.radicals, std::vector<CellRun>{});
    // The single dot at 50,20 is inside the first box, whose cells begin at dot row 48 and dot
    // column 16.
    EXPECT_EQ(shapes.boxes, std::vector<CellRun>{});
}

TEST(ProgramFigures, APageTheKeysDoNotReachIsAnError)
{
    // ESC as the confirming key: the ENTER after the entry does not turn the
    // first page that waits for the confirming key.
    screen::RuntimeConfig config = drawing_configuration();
    config.enter_key = 27;
    try {
        // The page is recognised by the number of the frame on show. With the key not accepted,
        // frame 528 stays where 529 is due, and the run stops with an error that names both
        // instead of taking the first page's figure for the second.
        program_figures(3, {}, config);
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Section III question 25, page 2: the program shows frame 528, not frame 529, "
                  "after the keys for the page");
    }
}

}  // namespace
}  // namespace verimont::frametool
