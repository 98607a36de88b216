/*
 * Finds out which frame the program shows for each explanation of a section, and how much room it
 * has, by running the program's routine over frames whose text is their own number. program_frames
 * learns a section on first request and keeps the result. A Learner checks the set-up, runs
 * questions with chosen keys and responses, and reads the screen before each key read and at the
 * end. Each classified sighting goes through record into shared maps, from which learn works out
 * the final areas. A frame seen in two roles, or a question without a frame, ends the learning
 * with an exception.
 */
#include "frametool/program_frames.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>

#include "authoring/test_frames.h"
#include "frametool/frame_files.h"
#include "frametool/frame_sightings.h"
#include "frametool/work_folder.h"
#include "platform/edge/host.h"

namespace verimont::frametool {

namespace {

// Names both the files written and the files each bench opens, so the two uses must stay the same.
constexpr std::string_view kBaseName = "NUMBERS";
// The numbered frames are built with this terminator and bench_for puts it in the configuration;
// if they differed, the program would look for the wrong end of a frame.
constexpr char kTerminator = '~';
constexpr int kLetters = 5;
// More than any explanation asks for: a Verbal one waits for the confirming
// key at most three times, a Quantitative one turns three pages and goes back.
constexpr int kConfirmations = 6;
constexpr int kPageTurns = 5;
constexpr std::string_view kPageTurn = "X\r";

// Counts from 0: 0 gives A and 4 gives E. There is no range check, so callers keep the number
// below kLetters.
std::string letter(int number)
{
    return std::string(1, static_cast<char>('A' + number));
}

// Every frame number, each frame's text its own number after the marker.
void write_numbered_frames(const std::filesystem::path& folder)
{
    FrameSource source;
    source.terminator = kTerminator;
    // The bound is inclusive and no number is skipped, so a valid number the program asks for has
    // a text that identifies it: frame 37 reads as the marker followed by 37.
    for (std::int32_t number = 0; number <= kLargestFrameNumber; ++number) {
        FrameText text;
        text.numbers.push_back(number);
        text.text = kFrameMarker + std::to_string(number);
        source.items.emplace_back(std::move(text));
    }
    write_frame_files(build_frame_files(source, "the numbered frames"), folder / kBaseName);
}

// The folder of the numbered frames, written once for every section learnt.
const std::filesystem::path& numbered_frames_folder()
{
    struct NumberedFrames
    {
        // The folder member is initialised before this body runs, although it is declared below,
        // so its path is ready for writing.
        NumberedFrames() { write_numbered_frames(folder.path()); }
        WorkFolder folder{"numbered-frames"};
    };
    // Built on the first call and kept until the process exits, so the returned reference stays
    // valid for the learners that use it.
    static const NumberedFrames frames;
    return frames.folder.path();
}

// Frames shown from the same place on the same box share their room.
using Place = std::tuple<int, int, int, int>;  // row, column, columns, box bottom

// The number of lines is left out of the key because it is the value room_ keeps for each place;
// with it in the key, sightings with different heights would never be compared.
Place place_of(const Sighting& seen)
{
    return {seen.area.row, seen.area.column, seen.area.columns, seen.box_bottom};
}

// The screen at one moment of a run, and the letter S held then.
struct Snapshot
{
    std::vector<Sighting> sightings;
    std::string response;
};

// Calls back before every key read.
class KeyReads : public platform::Observer
{
  public:
    explicit KeyReads(std::function<void()> before_read) : before_read_(std::move(before_read)) {}
    // Runs before the key is taken, so the callback sees the screen the user would be looking at
    // while choosing that key.
    void before_key_read() override { before_read_(); }
    void before_mode_set() override {}
    void event(std::string_view) override {}

  private:
    std::function<void()> before_read_;
};

std::string numeral(int section)
{
    return std::string(authoring::section_plan(section).numeral);
}

// The frame number 0 and the empty area are fillers; frame_what reads neither.
std::string describe(int section, int question, FrameKind kind, int which)
{
    return frame_what(section, SectionFrame{0, question, kind, which, {}});
}

// Learns one section in one call of learn. The maps gather sightings over many runs, and the
// explainer is held by reference, so it must outlive the object.
class Learner
{
  public:
    Learner(int section, const Explainer& explain)
        : section_(section), explain_(explain), drives_(numbered_frames_folder())
    {
    }

    ProgramFrames learn()
    {
        // Must come first: it sets questions_, which bounds the loops below. Left at 0, they would
        // run for no question and the result would be empty.
        check_set_up();
        switch (section_) {
            case 1:
            case 2:
                for (int question = 1; question <= questions_; ++question) {
                    verbal(question);
                }
                break;
            case 3:
            case 4:
                quantitative();
                break;
            default:
                for (int question = 1; question <= questions_; ++question) {
                    analytical(question);
                }
                break;
        }
        ProgramFrames learnt;
        // Room is worked out only after every run, because a later sighting can still shrink a
        // place. The map's order also puts the result in ascending frame number.
        for (auto& [number, frame] : frames_) {
            const std::set<Place>& places = places_[number];
            // Starts at the full screen height and is cut down by the places; the columns start
            // from the first sighting. A frame seen 60 columns wide with 10 lines, and elsewhere
            // 70 wide with 14, ends with 60 columns and 10 lines.
            frame.area.lines = kScreenRows;
            for (const Place& place : places) {
                frame.area.columns = std::min(frame.area.columns, std::get<2>(place));
                // The room belongs to the place, not the frame: if one frame there had 12 lines
                // and another 9, both get 9.
                frame.area.lines = std::min(frame.area.lines, room_[place]);
            }
            learnt.frames.push_back(frame);
        }
        return learnt;
    }

  private:
    struct Setting
    {
        int question = 0;
        // An index from 0 to 4 for A to E; with -1, run leaves KEY as the set-up made it.
        int key = -1;  // none
        std::string response;
        std::string keys;
    };

    // Each run gets a new bench, so the screen and variables left by one question or response
    // cannot be mistaken for those of the next.
    std::unique_ptr<ExplanationBench> bench_for(int question)
    {
        screen::RuntimeConfig config = drawing_configuration();
        config.frame_terminator = kTerminator;
        auto bench = std::make_unique<ExplanationBench>(drives_, kBaseName, config);
        bench->set_up(section_, question, 'T');
        return bench;
    }

    // The question count and answer key the set-up gives are the plan's.
    void check_set_up()
    {
        // Only the set-up's variables are read from this bench; no explanation is run on it, so
        // question 0 stands for no question.
        const std::unique_ptr<ExplanationBench> bench = bench_for(0);
        questions_ = bench->number_of("MAXITM");
        const std::int32_t key_frame = bench->number_of("KEYFRA");
        const authoring::SectionPlan& plan = authoring::section_plan(section_);
        if (questions_ != plan.questions || key_frame != plan.key_frame) {
            throw std::runtime_error("Section " + numeral(section_) + ": the program sets up " +
                                     std::to_string(questions_) + " questions with key frame " +
                                     std::to_string(key_frame) + ", the section plan has " +
                                     std::to_string(plan.questions) + " with key frame " +
                                     std::to_string(plan.key_frame));
        }
    }

    // The screen before every key read of one run and at its end.
    std::vector<Snapshot> run(const Setting& setting, bool* ended = nullptr)
    {
        const std::unique_ptr<ExplanationBench> run_on = bench_for(setting.question);
        ExplanationBench& bench = *run_on;
        if (setting.key >= 0) {
            bench.set_text("KEY", letter(setting.key));
        }
        bench.set_text("S", setting.response);
        std::vector<Snapshot> snapshots;
        // The screen and S are read together because S can change during a run, and verbal needs
        // the letter that belonged to that screen.
        auto take = [&] { snapshots.push_back({sightings_on(bench.bench()), bench.text_of("S")}); };
        KeyReads reads(take);
        bench.bench().observe(&reads);
        const bool end = bench.explain(explain_, setting.keys);
        // The observer is a local that is destroyed before the bench, so it is detached here
        // rather than left as a dangling pointer.
        bench.bench().observe(nullptr);
        // Catches what was drawn after the last key read. It also means the result has at least
        // one snapshot, which analytical relies on when it calls back().
        take();
        if (ended != nullptr) {
            *ended = end;
        }
        return snapshots;
    }

    // A frame may be seen many times but in one role only: the same question, kind and which. The
    // first sighting supplies the stored area, and later ones add places and can lower the room.
    void record(int question, FrameKind kind, int which, const Sighting& seen)
    {
        const auto [found, added] = frames_.try_emplace(
            seen.frame, SectionFrame{seen.frame, question, kind, which, seen.area});
        const SectionFrame& known = found->second;
        if (!added && (known.question != question || known.kind != kind || known.which != which)) {
            throw std::runtime_error("the program shows frame " + std::to_string(seen.frame) +
                                     " as " +
                                     describe(section_, known.question, known.kind, known.which) +
                                     " and as " + describe(section_, question, kind, which));
        }
        const Place place = place_of(seen);
        places_[seen.frame].insert(place);
        const auto [room, first] = room_.try_emplace(place, seen.area.lines);
        // Keeps the smallest height seen at the place: 12 lines, then 9, then 11 leaves 9. For a
        // new place this changes nothing.
        room->second = std::min(room->second, seen.area.lines);
    }

    [[noreturn]] void no_explanation(int question)
    {
        throw std::runtime_error(describe(section_, question, FrameKind::explanation, 0) +
                                 ": the program shows no frame");
    }

    // For each key letter a wrong response, the letter after it.
    void verbal(int question)
    {
        std::optional<Sighting> explanation;
        std::vector<std::int32_t> pages;
        for (int key = 0; key < kLetters; ++key) {
            // The remainder wraps the last letter round: key A is answered with B, and key E with
            // A. Over the five runs each letter is the wrong response once, so each choice's frame
            // has its turn.
            const Setting setting{question, key, letter((key + 1) % kLetters),
                                  std::string(kConfirmations, '\r')};
            for (const Snapshot& shot : run(setting)) {
                // The first frame seen in any of the runs is taken as the explanation and kept for
                // the later keys. Its position then separates further pages from choices, and it
                // is set before the loop below reads it.
                if (!explanation && !shot.sightings.empty()) {
                    explanation = shot.sightings.front();
                }
                for (const Sighting& seen : shot.sightings) {
                    if (seen.area.row == explanation->area.row &&
                        seen.area.column == explanation->area.column) {
                        if (seen.frame == explanation->frame) {
                            record(question, FrameKind::explanation, 0, seen);
                            continue;
                        }
                        // The list lasts over all five keys, so a page keeps its number when
                        // another run shows it again. The first frame other than the explanation
                        // has index 0 and becomes page 2.
                        if (std::find(pages.begin(), pages.end(), seen.frame) == pages.end()) {
                            pages.push_back(seen.frame);
                        }
                        const auto page = std::find(pages.begin(), pages.end(), seen.frame);
                        record(question, FrameKind::page,
                               static_cast<int>(page - pages.begin()) + 2, seen);
                    } else {
                        // A frame at another position is a choice, named by the letter S held at
                        // that moment rather than by the response the run began with.
                        record(question, FrameKind::choice, letter_of(question, shot.response),
                               seen);
                    }
                }
            }
        }
        if (!explanation) {
            no_explanation(question);
        }
    }

    int letter_of(int question, const std::string& response)
    {
        // The size is tested first, so an empty S is refused before its first character is read. A
        // single C gives 2; a blank or an F throws.
        if (response.size() != 1 || response[0] < 'A' || response[0] >= 'A' + kLetters) {
            throw std::runtime_error(describe(section_, question, FrameKind::explanation, 0) +
                                     ": a choice is shown while S holds \"" + response + "\"");
        }
        return response[0] - 'A';
    }

    // Every question paged through; then a frame that begins what several
    // questions show, before their own, is their introduction.
    void quantitative()
    {
        std::string keys;
        for (int turn = 0; turn < kPageTurns; ++turn) {
            keys += kPageTurn;
        }
        // seen_by keeps every sighting, order_of each question's distinct frames in the order they
        // first appeared, and begins the questions that start with a given frame.
        std::map<int, std::vector<Sighting>> seen_by;
        std::map<int, std::vector<std::int32_t>> order_of;
        std::map<std::int32_t, std::vector<int>> begins;
        for (int question = 1; question <= questions_; ++question) {
            std::vector<std::int32_t>& order = order_of[question];
            for (const Snapshot& shot : run({question, -1, "", keys})) {
                for (const Sighting& seen : shot.sightings) {
                    seen_by[question].push_back(seen);
                    // Paging can go back to an earlier frame; keeping only the first appearance
                    // stops that from giving it a second page number.
                    if (std::find(order.begin(), order.end(), seen.frame) == order.end()) {
                        order.push_back(seen.frame);
                    }
                }
            }
            if (order.empty()) {
                no_explanation(question);
            }
            // A question with a single frame is left out, since that frame must be its
            // explanation; taken as an introduction, it would leave the question with none.
            if (order.size() > 1) {
                begins[order.front()].push_back(question);
            }
        }
        std::map<std::int32_t, std::pair<int, int>> introductions;
        for (const auto& [frame, questions] : begins) {
            if (questions.size() > 1) {
                // Questions were added in ascending order, so front and back are the range. If
                // questions 21 to 25 all begin with frame 300, the entry is 21 and 25, and a
                // question whose order was 300, 301 is left with 301 as its explanation.
                introductions[frame] = {questions.front(), questions.back()};
                for (const int question : questions) {
                    order_of[question].erase(order_of[question].begin());
                }
            }
        }
        // A second pass is needed because an introduction is recognised only once all the
        // questions have been run.
        for (const auto& [question, sightings] : seen_by) {
            const std::vector<std::int32_t>& order = order_of[question];
            for (const Sighting& seen : sightings) {
                const auto introduction = introductions.find(seen.frame);
                if (introduction != introductions.end()) {
                    // Recorded under the first question of the range whichever question showed it;
                    // otherwise record would see the same frame under several questions and throw.
                    record(introduction->second.first, FrameKind::introduction,
                           introduction->second.second, seen);
                    continue;
                }
                // The index counts from 0 after any introduction is removed: 0 is the explanation,
                // 1 is page 2, 2 is page 3.
                const auto page = std::find(order.begin(), order.end(), seen.frame) - order.begin();
                record(question, page == 0 ? FrameKind::explanation : FrameKind::page,
                       page == 0 ? 0 : static_cast<int>(page) + 1, seen);
            }
        }
    }

    // The explanation, then, where the program asks for a wrong choice, each
    // letter asked for with each key.
    void analytical(int question)
    {
        bool ended = false;
        std::optional<Sighting> explanation;
        // With no keys supplied, the run goes no further than the explanation and any first
        // request for input; ended tells the two outcomes apart.
        for (const Snapshot& shot : run({question, 0, " ", ""}, &ended)) {
            for (const Sighting& seen : shot.sightings) {
                explanation = explanation ? explanation : seen;
                record(question, FrameKind::explanation, 0, seen);
            }
        }
        if (!explanation) {
            no_explanation(question);
        }
        // A routine that ended without asking for a letter has no wrong-choice frames, so the loop
        // is skipped entirely.
        for (int key = 0; key < kLetters && !ended; ++key) {
            for (int asked = 0; asked < kLetters; ++asked) {
                if (asked == key) {
                    continue;
                }
                const std::vector<Snapshot> shots = run({question, key, " ", letter(asked) + "\r"});
                const std::vector<Sighting>& last = shots.back().sightings;
                // The answer to the letter is what stands on the screen at the end. Nothing there,
                // or the explanation still there, means the letter brought up no frame of its own.
                if (last.empty() || last.front().frame == explanation->frame) {
                    throw std::runtime_error(
                        describe(section_, question, FrameKind::explanation, 0) +
                        ": asked for choice " + letter(asked) + " with the key " + letter(key) +
                        ", the program shows no frame of its own");
                }
                // Wrong choices are numbered 1 to 4 with the key left out: with key C, the letters
                // A, B, D and E become 1, 2, 3 and 4. Different keys can give the same number, and
                // record then insists that a frame keeps it.
                record(question, FrameKind::wrong, asked < key ? asked + 1 : asked, last.front());
            }
        }
    }

    int section_;
    const Explainer& explain_;
    platform::DriveMap drives_;
    int questions_ = 0;
    std::map<std::int32_t, SectionFrame> frames_;
    std::map<std::int32_t, std::set<Place>> places_;
    // Shared by all frames of the section, so one frame's smaller room limits the others shown at
    // the same place.
    std::map<Place, int> room_;
};

}  // namespace

// The meaning of which depends on the kind: the last question of an introduction, a page number
// from 2, a choice's letter index from 0, or a wrong choice's number from 1.
std::string frame_what(int section, const SectionFrame& frame)
{
    const std::string name =
        "Section " + numeral(section) + " question " + std::to_string(frame.question);
    switch (frame.kind) {
        case FrameKind::introduction:
            return "Section " + numeral(section) + " introduction to questions " +
                   std::to_string(frame.question) + "-" + std::to_string(frame.which);
        case FrameKind::page:
            return name + ", page " + std::to_string(frame.which);
        case FrameKind::choice:
            return name + ", choice " + letter(frame.which);
        case FrameKind::wrong:
            return name + ", wrong choice " + std::to_string(frame.which);
        default:
            return name;
    }
}

int ProgramFrames::pages(int question) const
{
    // The explanation itself is page 1 and has no page entry, so a question without further pages,
    // or one not in the list, gives 1.
    int pages = 1;
    for (const SectionFrame& frame : frames) {
        if (frame.question == question && frame.kind == FrameKind::page) {
            pages = std::max(pages, frame.which);
        }
    }
    return pages;
}

bool ProgramFrames::has_choice_frames() const
{
    return std::any_of(frames.begin(), frames.end(),
                       [](const SectionFrame& frame) { return frame.kind == FrameKind::choice; });
}

bool ProgramFrames::has_wrong_frames(int question) const
{
    return std::any_of(frames.begin(), frames.end(), [&](const SectionFrame& frame) {
        return frame.question == question && frame.kind == FrameKind::wrong;
    });
}

// For an explanation which is 0; for an introduction, question and which are the ends of its
// range. The pointer leads into frames and is valid only while that vector is unchanged.
const SectionFrame* ProgramFrames::find(int question, FrameKind kind, int which) const
{
    const auto found = std::find_if(frames.begin(), frames.end(), [&](const SectionFrame& frame) {
        return frame.question == question && frame.kind == kind && frame.which == which;
    });
    return found == frames.end() ? nullptr : &*found;
}

const SectionFrame* ProgramFrames::introduction() const
{
    // Takes the first in the list, which for a learnt section is the introduction with the lowest
    // frame number.
    const auto found = std::find_if(frames.begin(), frames.end(), [](const SectionFrame& frame) {
        return frame.kind == FrameKind::introduction;
    });
    return found == frames.end() ? nullptr : &*found;
}

// Runs the program afresh on each call and keeps nothing; program_frames is the one that
// remembers.
ProgramFrames learn_frames(int section, const Explainer& explain)
{
    authoring::section_plan(section);  // throws for a section outside 1-6
    return Learner(section, explain).learn();
}

const ProgramFrames& program_frames(int section)
{
    static std::array<std::optional<ProgramFrames>, authoring::kSections> learnt;
    // section_plan throws for an unknown section before the subscript is used. Section 1 uses slot
    // 0.
    std::optional<ProgramFrames>& frames =
        learnt.at(static_cast<std::size_t>(authoring::section_plan(section).section - 1));
    // If learning throws, the slot stays empty and the next call tries again. Once filled it is
    // not replaced, so references handed out earlier stay valid.
    if (!frames) {
        frames = learn_frames(section, review_explanation);
    }
    return *frames;
}

}  // namespace verimont::frametool
