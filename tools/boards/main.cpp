// tilvora-boards: builds board files from word lists with the game's own
// generator, checks them against the game's acceptance rule, and replays traces.
#include <unistd.h>

#include <iostream>

#include <CLI/CLI.hpp>

#include "boards/commands.h"

// Turns the command line into one call of Generate, Build, Check or Trace and returns that call's
// result as the exit code. Options are bound by reference to locals, which parsing fills in, so
// those locals must outlive the parse and be read only after it. The work functions get the
// standard streams passed in and never see the parser.
int main(int argc, char** argv) {
    using namespace tilvora::boards;
    CLI::App app{"Builds and checks Tilvora board files."};
    // Exactly one subcommand must be given; the unconditional Trace call at the end relies on
    // this.
    app.require_subcommand(1);

    GenerateOptions generate;
    std::int64_t restartMs = 0;
    auto* gen = app.add_subcommand("generate", "Generate one board and print its board-file line.");
    gen->add_option("--lang", generate.lang, "Language of the words (en tr de fr es pt it ru)")->required();
    gen->add_option("--id", generate.id, "Board id, e.g. Colors_0")->required();
    gen->add_option("--words", generate.words, "The words, separated by single spaces")->required();
    auto* seedOption = gen->add_option("--seed", generate.seed, "Seed of the generator (no restart)");
    // Giving both this and --seed is a parse error, which keeps the rule that a restart time comes
    // only without a seed.
    gen->add_option("--restart-ms", restartMs, "Without --seed: restart with a new drawn seed after this long")
        ->excludes(seedOption);

    BuildOptions build;
    auto* bld = app.add_subcommand(
        "build",
        "Build OUT/<lang>/<Category>_<i> from line i of every WORDS/<lang>/<Category>.txt. Attempt k of a board "
        "uses the seed (FNV-1a-32(\"<lang>/<id>\") + k * 2654435761) mod 2147483647; the next attempt follows when "
        "one is overdue (more search steps than --step-limit) or its board fails check.");
    bld->add_option("--words", build.wordsDir, "Folder of word lists")->required();
    bld->add_option("--out", build.outDir, "Folder of board files")->required();
    bld->add_option("--jobs", build.jobs, "Boards built at once (default: every core)")->check(CLI::NonNegativeNumber);
    // The help text takes its default from the value the field holds at this moment, so 250000
    // comes from BuildOptions and is not repeated here.
    bld->add_option("--step-limit", build.stepLimit, "Search steps after which an attempt is overdue")
        ->capture_default_str();
    bld->add_option("--attempts", build.maxAttempts, "Seeds tried per board")->capture_default_str();

    std::string checkDir;
    int checkJobs = 0;
    auto* chk = app.add_subcommand("check", "Check every board file under DIR; exit 1 when any fails.");
    chk->add_option("DIR", checkDir, "Folder of board files")->required();
    chk->add_option("--jobs", checkJobs, "Boards checked at once (default: every core)");

    std::string boardFile;
    std::vector<std::string> traces;
    auto* trc = app.add_subcommand("trace", "Replay found words on a fresh board and print accept or reject.");
    trc->add_option("--board-file", boardFile, "A board file")->required();
    // Takes several values after one flag; the commas inside a trace do not split it, as no
    // delimiter is set.
    trc->add_option("--found", traces, "WORD:p,p,p (positions row * size + column), in order")->required();

    // Returns from main on a parse error or --help, so nothing below runs with half-filled
    // options.
    CLI11_PARSE(app, argc, argv);

    if (gen->parsed()) {
        // Copied only when given, so an absent option stays empty instead of becoming a restart
        // time of 0.
        if (gen->count("--restart-ms") > 0) generate.restartMs = restartMs;
        return Generate(generate, std::cout, std::cerr);
    }
    if (bld->parsed()) {
        // Tests stderr because the bar is drawn there: piping stdout keeps the bar, redirecting
        // stderr to a file drops it.
        build.progress = isatty(STDERR_FILENO) != 0;
        return Build(build, std::cout, std::cerr);
    }
    if (chk->parsed()) return Check(checkDir, checkJobs, std::cout, std::cerr);
    return Trace(boardFile, traces, std::cout, std::cerr);
}
