// The authoring program: derives a figure's cube points and box colliders from its drawing or mesh.

#include "author/ContentCheck.h"
#include "author/FigureFiles.h"
#include "author/FigurePictures.h"
#include "author/InterfacePictures.h"
#include "author/Operations.h"
#include "engine/Engine.h"
#include "engine/system/Log.h"
#include "engine/system/Preferences.h"
#include "figures/authoring/DebugRender.h"
#include "figures/authoring/FigureVoxelizer.h"
#include "figures/authoring/SurfaceTriangles.h"
#include "figures/authoring/VoxelBox.h"
#include "game/Application.h"
#include "game/HeadlessEngine.h"
#include "platform/DataFolder.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>

namespace {

/// The settings the author gives the voxelizer's commands.
struct VoxelizeSettings {
    // Read by ReadFigureInput before anything else in Voxelize.
    std::string file;
    // Voxelizer commands in the order given; an empty list stands for the whole derivation of
    // RunDefault.
    std::vector<std::string> commands;
    // Empty means that no PNG is written and that RunDefault records no views.
    std::string debugPng;
    int panelSize = 256;
    int segmentIndex = 0;
    int firstSurface = 0;
    int secondSurface = 1;
    int searchStart = 0;
    int searchEnd = 2;
    // Raw numbers of the three test boxes. An empty list means the option was not given and leaves
    // the voxelizer's own box in place; ToBox refuses a count other than six.
    std::vector<float> b1, b2, b3;
    // Raw vertex coordinates of the two test surfaces, cut into groups of three by ToSurface; an
    // empty list leaves the voxelizer's surface as it was.
    std::vector<float> s1, s2;
};

/// Distinct, calm colours for the colliders view; none is the red or green of the inside test.
Color PaletteColor(int index) {
    // Built on the first call and shared by later ones. The position in the list is the colour's
    // index, so reordering the entries recolours the views.
    static const Color kPalette[] = {Color::FromHex("#3D7DD8"), Color::FromHex("#F0A030"), Color::FromHex("#8E5CC8"),
                                     Color::FromHex("#2BB3A8"), Color::FromHex("#E8D23A"), Color::FromHex("#E06CA8"),
                                     Color::FromHex("#7A8B99"), Color::FromHex("#A0522D")};
    // The index wraps round the eight entries, so a figure with more surfaces or colliders repeats
    // colours: index 9 gives 9 % 8 = 1, the same orange as index 1.
    return kPalette[index % (sizeof(kPalette) / sizeof(kPalette[0]))];
}

/// Each surface's triangle boxes, one colour per surface: the faces as the inside test sees them.
void ShowSurfaces(FigureVoxelizer& voxelizer) {
    // The view is opened first, so that the quads made below are filed under it and get their own
    // row in the PNG.
    voxelizer.m_debug.BeginView("Surfaces");
    // The colour follows the surface index i and not the triangle, so all boxes of one surface
    // look alike and two neighbouring surfaces can be told apart.
    for (size_t i = 0; i < voxelizer.m_surfaces.size(); ++i)
        for (const Bounds& box : voxelizer.m_surfaces[i]->m_triangleBounds)
            voxelizer.m_debug.CreateQuad(box, PaletteColor(static_cast<int>(i)), false);
}

// Draws the box colliders as they stand when it is called, one palette colour per collider.
// RunDefault therefore calls it after ShowInfoAll; with no colliders the view is opened but gets
// no quads.
void ShowColliders(FigureVoxelizer& voxelizer) {
    voxelizer.m_debug.BeginView("Colliders");
    for (size_t i = 0; i < voxelizer.m_boxColliders.size(); ++i)
        voxelizer.m_debug.CreateQuad(voxelizer.m_boxColliders[i], PaletteColor(static_cast<int>(i)), false);
}

/// The whole derivation, with the views that show each of its results when pictures are asked for.
void RunDefault(FigureVoxelizer& voxelizer, bool views) {
    // Comes first because the views below read the surfaces and colliders that the voxelizer holds
    // after it.
    voxelizer.ShowInfoAll();
    if (views) {
        ShowSurfaces(voxelizer);
        // ShowSegmentsBounds gets no view name of its own, so the view it should draw into has to
        // be opened just before it.
        voxelizer.m_debug.BeginView("Cells");
        voxelizer.ShowSegmentsBounds();
        ShowColliders(voxelizer);
    }
    // Runs with or without views: it belongs to the derivation, and Voxelize prints the figure
    // points afterwards. Moving it above the block would change what the Cells view shows.
    voxelizer.FillFigurePoints();
    if (views) {
        // The same drawing call as for the Cells view, repeated after FillFigurePoints, so that
        // the two rows show the state before and after that step.
        voxelizer.m_debug.BeginView("FigurePoints");
        voxelizer.ShowSegmentsBounds();
    }
}

// Appends one number to the list, and leaves the list as it was when the text is refused. The
// whole text must be a number: "1.5" is taken, "1.5x" is not.
bool ReadFloat(const std::string& text, std::vector<float>& values) {
    char* end = nullptr;
    // strtof stops at the first character it cannot use and leaves `end` there, so `end` stands on
    // the closing zero when the whole text was read.
    float value = std::strtof(text.c_str(), &end);
    // Empty text needs its own test: strtof reads nothing from it, yet `end` already stands on the
    // closing zero, so it would pass as the number 0.
    if (text.empty() || *end != '\0') return false;
    values.push_back(value);
    return true;
}

// Turns the numbers of a --b option into a box. True means the input was acceptable, which
// includes no input at all; the box is then untouched and keeps the voxelizer's default.
bool ToBox(const std::vector<float>& values, Bounds& box) {
    if (values.empty()) return true;
    if (values.size() != 6) return false;
    // The first three numbers are the centre and the last three the size: 0,1,1,0,1,1 is a box
    // around (0, 1, 1) with no extent in x and 1 in y and z.
    box = VoxelBox::FromCenterSize({values[0], values[1], values[2]}, {values[3], values[4], values[5]});
    return true;
}

// Builds a surface from a flat list of coordinates. As in ToBox, an empty list is accepted and
// changes nothing, and a refused one leaves the surface untouched.
bool ToSurface(const std::vector<float>& values, FigureVoxelizer::SurfacePtr& surface) {
    if (values.empty()) return true;
    // Ten numbers are refused, since 10 % 3 = 1 leaves a vertex incomplete. The loop below relies
    // on this test when it reads values[i + 1] and values[i + 2].
    if (values.size() % 3 != 0) return false;
    std::vector<Vec3> vertices;
    // Nine numbers give i = 0, 3 and 6, which makes three vertices, or one triangle.
    for (size_t i = 0; i < values.size(); i += 3) vertices.emplace_back(values[i], values[i + 1], values[i + 2]);
    surface = std::make_shared<FigureVoxelizer::SurfaceTriangles>(vertices);
    return true;
}

// Reads the input, hands the options to the voxelizer, runs it, prints the JSON and then draws the
// picture. The returned value is the program's exit status. Failures before the run return at
// once; later ones set the status and let the remaining steps go on.
int Voxelize(const VoxelizeSettings& settings) {
    FigureInput input;
    std::string error;
    // The file is read before the box and surface options are looked at, so an unreadable file
    // gives status 1 even when a box is malformed too.
    if (!ReadFigureInput(settings.file, input, error)) {
        std::fprintf(stderr, "author: %s\n", error.c_str());
        return 1;
    }
    FigureVoxelizer voxelizer;
    voxelizer.m_mesh = input.mesh;
    // The options go into the voxelizer's members before any command runs, because RunCommand is
    // passed nothing but a name.
    voxelizer.m_segmentIndexForCheck = settings.segmentIndex;
    voxelizer.m_firstSurfaceIndex = settings.firstSurface;
    voxelizer.m_secondSurfaceIndex = settings.secondSurface;
    voxelizer.m_searchSurfaceStartIndex = settings.searchStart;
    voxelizer.m_searchSurfaceEndIndex = settings.searchEnd;
    // Evaluation stops at the first malformed box. Status 2 matches what main returns for options
    // that the parser itself refuses.
    if (!ToBox(settings.b1, voxelizer.m_b1) || !ToBox(settings.b2, voxelizer.m_b2) ||
        !ToBox(settings.b3, voxelizer.m_b3)) {
        std::fprintf(stderr, "author: a test box is six numbers: centre x,y,z then size x,y,z\n");
        return 2;
    }
    if (!ToSurface(settings.s1, voxelizer.m_s1) || !ToSurface(settings.s2, voxelizer.m_s2)) {
        std::fprintf(stderr, "author: a test surface is three numbers per vertex\n");
        return 2;
    }

    // The log's count covers the whole process, so it is noted here and compared after the run;
    // errors logged earlier, such as while reading the input, do not count against the commands.
    const int errorsBefore = Log::ErrorCount();
    // With --run, RunDefault is skipped along with its views, so a PNG then shows just what the
    // named commands drew.
    if (settings.commands.empty()) {
        RunDefault(voxelizer, !settings.debugPng.empty());
    } else {
        // Nothing is returned to test here; a command's failure is noticed through the error count
        // below, and the commands after it still run.
        for (const std::string& command : settings.commands) voxelizer.RunCommand(command);
    }
    // The JSON is printed before the status is known, so a caller has to look at the exit status
    // before using it.
    std::cout << FigureJson(voxelizer.m_figurePoints, voxelizer.m_boxColliders);

    // With 2 errors before and 3 after the commands, the status is 1; equal counts give 0.
    int status = Log::ErrorCount() > errorsBefore ? 1 : 0;
    // A drawing is compared only after the whole derivation, since single commands may leave the
    // points or colliders unfilled.
    if (input.drawing && settings.commands.empty()) {
        // Mismatch describes the difference in words, and an empty text means that the result
        // agrees with the drawing.
        if (std::string mismatch = input.drawing->Mismatch(voxelizer.m_figurePoints, voxelizer.m_boxColliders);
            !mismatch.empty()) {
            std::fprintf(stderr, "author: the derived figure differs from its drawing: %s\n", mismatch.c_str());
            status = 1;
        }
    }
    if (!settings.debugPng.empty()) {
        // Drawn last, so that it holds the objects of all commands, and also when the checks above
        // failed, which is when the picture helps most.
        Image picture = RenderDebugViews(voxelizer.m_debug, settings.panelSize);
        // An empty picture means there was nothing to draw. Asking for a PNG and getting none
        // counts as a failure, although the JSON is already out.
        if (picture.Empty()) {
            std::fprintf(stderr, "author: the commands made no debug object to draw\n");
            status = 1;
        } else if (!picture.SavePng(settings.debugPng)) {
            std::fprintf(stderr, "author: cannot write %s\n", settings.debugPng.c_str());
            status = 1;
        }
    }
    return status;
}

/// An engine with a small offscreen display over the game's content and its types, and the data folder of the
/// saved profile, for the authoring operations.
struct AuthoringEngine {
    // The order matters: the data folder is set first, Preferences opens whatever folder is set at
    // that moment, and the engine is made last, over both.
    explicit AuthoringEngine(const std::string& dataDir) {
        // An empty argument sets the platform's own folder again, so both cases continue the same
        // way.
        Platform::SetDataFolder(dataDir.empty() ? Platform::DataFolder() : std::filesystem::path(dataDir));
        Preferences::Open(Platform::DataFolder());
        engine = Game::MakeHeadlessEngine(Game::HeadlessOptions(Application::FindAssets(), Application::FindBaked()));
    }
    // Owned here, so the engine lives as long as this object; the object must outlast the
    // operation that is run on it.
    std::unique_ptr<Engine> engine;
};

int List() {
    // Not used by name below, but kept alive while AuthoringOperations goes through the registered
    // types. The content paths are empty because listing names loads no content.
    std::unique_ptr<Engine> engine = Game::MakeHeadlessEngine(Game::HeadlessOptions({}, {}, 0));
    // The joined text " " + argument is a temporary that lives until printf returns, so its
    // c_str() is valid for the call. An operation without an argument prints its name alone.
    for (const AuthoringOperation& operation : AuthoringOperations())
        std::printf("%s%s%s\n", operation.name.c_str(),
                    operation.argument.empty() ? "" : (" " + operation.argument).c_str(),
                    operation.validation ? "  (validation hook, run by check)" : "");
    // Printed in the form in which it is typed, ready to be copied after the program's name.
    for (const std::string& command : FigureVoxelizer::CommandNames())
        std::printf("voxelize --run %s\n", command.c_str());
    return 0;
}

// Runs one operation and turns its outcome into the exit status: 0 when the result is ok, 1 when
// it is not or when an exception was thrown.
int Run(const std::string& target, const std::string& operation, const std::optional<std::string>& argument, bool write,
        const std::string& dataDir, std::optional<int> entry) {
    try {
        // Made inside the try, so that an exception while finding the content or making the engine
        // is reported like a failed operation.
        AuthoringEngine authoring(dataDir);
        OperationResult result = RunAuthoringOperation(target, operation, argument, write, entry);
        // Without --write the changed content goes to standard output, where it can be redirected
        // to a file; the message goes to standard error and does not mix with it.
        if (!result.content.empty() && !write) std::printf("%s", result.content.c_str());
        std::fprintf(stderr, "%s\n", result.message.c_str());
        return result.ok ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "author: %s\n", e.what());
        return 1;
    }
}

// Prints the problems to standard error and one summary line to standard output, and returns 1 as
// soon as there is a single problem.
int Check(const std::string& assets, const std::string& baked) {
    ContentCheckReport report = CheckContent(assets, baked);
    for (const ContentProblem& problem : report.problems) {
        // A message that names its file already is printed as it stands.
        if (problem.file.empty() || problem.message.find(problem.file) != std::string::npos)
            std::fprintf(stderr, "%s\n", problem.message.c_str());
        else
            std::fprintf(stderr, "%s: %s\n", problem.file.c_str(), problem.message.c_str());
    }
    std::printf("%d files, %d translation keys in content: %zu problems\n", report.files, report.translationKeys,
                report.problems.size());
    return report.problems.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli("Authoring commands for the game's content.");
    // Exactly one subcommand has to be given; the chain of tests after parsing relies on it.
    cli.require_subcommand(1);

    // The options below keep references to these fields and fill them during parse, so the struct
    // has to outlive the parser's work.
    VoxelizeSettings settings;
    CLI::App* voxelize = cli.add_subcommand(
        "voxelize",
        "Derives a figure's cube points and box colliders from a figure drawing or an OBJ mesh, and prints them as "
        "one JSON object; the log goes to standard error.");
    voxelize->footer(
        "Without --run, the whole derivation runs (ShowInfoAll, then FillFigurePoints), and a drawing's result is "
        "checked against its cells.\n\n"
        "A figure drawing is a line \"figure NAME\" and five slices \"slice 1\" to \"slice 5\", from the camera's "
        "side (z = -0.4) to the far side (z = 0.4). Each slice is five rows from the top (y = 0.4) down, of five "
        "characters from the left (x = -0.4): '#' a filled cell, '.' an empty one. Lines starting with // are "
        "comments.\n\n"
        "Exit status: 0 done, 1 the input was refused or a command reported an error, 2 bad options.");
    voxelize->add_option("FILE", settings.file, "A figure drawing, or a mesh ending in .obj")->required();
    // Each --run takes one value, so that a file name after it is not read as a second command:
    // "--run A --run B FILE" gives the commands A and B and leaves FILE alone. take_all keeps all
    // repeats, not just one.
    voxelize
        ->add_option("--run", settings.commands,
                     "Runs a voxelizer command instead of the whole derivation; repeated, the commands run in order")
        ->check(CLI::IsMember(FigureVoxelizer::CommandNames()))
        ->expected(1)
        ->allow_extra_args(false)
        ->take_all();
    voxelize->add_option("--debug-png", settings.debugPng,
                         "Draws the debug objects of the commands into this PNG: one row per view, seen from a "
                         "corner and along z, y and x; without --run the views are the surfaces, the cells, the "
                         "colliders and the fixed grid of cube points");
    // capture_default_str copies the field's present value into the help text, so the default
    // belongs in the struct and must be set before this call.
    voxelize->add_option("--panel-size", settings.panelSize, "Pixels per picture of the PNG")
        ->capture_default_str()
        ->check(CLI::Range(96, 1024));
    voxelize->add_option("--segment-index", settings.segmentIndex, "Cell tested by CheckIsAllowedOne")
        ->capture_default_str();
    voxelize->add_option("--first-surface", settings.firstSurface, "First surface (or triangle) of the checks")
        ->capture_default_str();
    voxelize->add_option("--second-surface", settings.secondSurface, "Second surface (or triangle) of the checks")
        ->capture_default_str();
    voxelize->add_option("--search-start", settings.searchStart, "First surface of FindMirrorsNormals")
        ->capture_default_str();
    voxelize->add_option("--search-end", settings.searchEnd, "Last surface of FindMirrorsNormals")
        ->capture_default_str();
    // Numbers go in one argument separated by commas, so that the file name after them is not taken for one.
    auto numbers = [&](const char* name, std::vector<float>& values, const char* help) {
        // The inner function runs during parse, after `numbers` has returned. Its reference leads
        // to the field of `settings`, and `name` is a string literal, so both are still valid
        // then.
        voxelize->add_option_function<std::string>(
            name,
            [&values, name](const std::string& text) {
                // The option's text replaces the list instead of adding to it.
                values.clear();
                std::stringstream in(text);
                std::string item;
                // "0,1,1" gives three items. An empty item in the middle, as in "1,,2", is refused
                // by ReadFloat. How many numbers are needed is not tested here but in ToBox and
                // ToSurface.
                while (std::getline(in, item, ','))
                    if (!ReadFloat(item, values)) throw CLI::ValidationError(name, "\"" + item + "\" is not a number");
            },
            help);
    };
    numbers("--b1", settings.b1, "Test box 1: centre x,y,z then size x,y,z (default 0,1,1,0,1,1)");
    numbers("--b2", settings.b2, "Test box 2 (default 0,0,0,0,1,1)");
    numbers("--b3", settings.b3, "Test box 3, cut by TestCutBounds (default 0,0,0,1,1,1)");
    numbers("--s1", settings.s1, "Test surface 1 of TestSurfaces: x,y,z of each vertex, three vertices a triangle");
    numbers("--s2", settings.s2, "Test surface 2 of TestSurfaces");

    // Both stay empty unless given; the game's own folders are looked up after parsing, and only
    // for the command that needs them.
    std::string assets;
    std::string baked;
    CLI::App* check = cli.add_subcommand(
        "check",
        "Loads every template, configuration and scene of the content and checks the references, resource paths, "
        "effect names and translation keys in each language, with a glyph for each character.");
    check->add_option("--assets", assets, "The content folder (default: the game's own)");
    check->add_option("--baked", baked, "The build's content folder (default: the game's own)");
    check->footer("Exit status: 0 no problems, 1 problems were printed, 2 bad options.");
    FigurePictureSettings pictures;
    CLI::App* picture = cli.add_subcommand(
        "pictures",
        "Draws figures as the game shows them, in its figure material under the first world's sky, into "
        "one PNG: to judge the shapes.");
    picture->add_option("PNG", pictures.png, "The picture to write")->required();
    picture->add_option("--figure", pictures.figures,
                        "A figure by name; repeated, in rows; all figures of the "
                        "balance tables when left out");
    picture->add_option("--cell-size", pictures.cellSize, "Pixels per figure")
        ->capture_default_str()
        ->check(CLI::Range(64, 1024));
    picture->add_option("--columns", pictures.columns, "Figures per row")
        ->capture_default_str()
        ->check(CLI::Range(1, 21));
    picture->add_option("--texture", pictures.texture, "A figure texture to wear, by resource path");
    picture->add_option("--color", pictures.color, "A figure colour to wear, as #RRGGBB");
    picture->add_option("--assets", pictures.assets, "The content folder (default: the game's own)");
    picture->add_option("--baked", pictures.baked, "The build's content folder (default: the game's own)");
    // The width and height held here serve the interface pictures too.
    LocationPictureSettings places;
    picture->add_option("--location", places.locations,
                        "LOCATION:SCHEME[:FIGURE]: draws that location under that colour scheme (with the figure "
                        "over the track) into PNG/LOCATION.png, PNG then being a folder; repeated");
    picture->add_option("--width", places.width, "Location pictures' width in pixels")
        ->capture_default_str()
        ->check(CLI::Range(64, 2048));
    picture->add_option("--height", places.height, "Location pictures' height in pixels")
        ->capture_default_str()
        ->check(CLI::Range(64, 2048));
    picture->add_option("--mix", places.mixName,
                        "Also writes PNG/NAME.png with the location pictures side by side in slanted strips");
    InterfacePictureSettings drawings;
    picture->add_option("--interface", drawings.templates,
                        "An interface template by resource path: draws it, stretched over a --width by --height "
                        "canvas, into PNG/NAME.png, PNG then being a folder; repeated");
    picture->add_option("--scale", drawings.scale, "Pixels per interface unit of those pictures")
        ->capture_default_str()
        ->check(CLI::Range(1, 4));

    // No pointer is kept, since it has no options; it is found by name after parsing.
    cli.add_subcommand("list",
                       "Names every authoring operation, with the kind of argument it takes, and the "
                       "voxelizer's commands.");
    std::string target, operation, dataDir;
    // Optional, so that an argument left out differs from one given as empty text.
    std::optional<std::string> argument;
    // Unset means that the operation runs on all objects and records that offer it; 0 is the first
    // of them.
    std::optional<int> entry;
    bool write = false;
    CLI::App* run = cli.add_subcommand(
        "run",
        "Runs an authoring operation on a template or configuration (by resource path) or on the saved "
        "profile (\"profile\"), and prints the result; nothing is written without --write.");
    run->add_option("TARGET", target, "A resource path such as Configs/Effects/EffectsProperties, or profile")
        ->required();
    run->add_option("OPERATION", operation, "Type.Method, as author list names it")->required();
    run->add_option("ARGUMENT", argument, "The operation's argument, when it takes one");
    run->add_flag("--write", write, "Rewrites the file (its comments are not kept) or saves the profile");
    run->add_option("--data-dir", dataDir, "The data folder of the profile (default: the game's own)");
    run->add_option("--entry", entry,
                    "Runs it on one object or record only: the N-th (from 0) of those that offer it, in the order "
                    "they stand in the target (an operation of a table's entries, such as "
                    "Effects.EffectProperty.SetEditorEffectPath, otherwise runs on every entry)");

    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // exit prints the help or the error message. Asking for help gives 0, and all other parser
        // codes are folded into 2, the status the footers promise for bad options.
        return cli.exit(e) == 0 ? 0 : 2;
    }
    if (voxelize->parsed()) return Voxelize(settings);
    if (cli.got_subcommand("list")) return List();
    if (run->parsed()) return Run(target, operation, argument, write, dataDir, entry);
    if (check->parsed()) {
        // The try also covers the search for the default folders, which happens while the
        // arguments are being built.
        try {
            return Check(assets.empty() ? Application::FindAssets().string() : assets,
                         baked.empty() ? Application::FindBaked().string() : baked);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "author: %s\n", e.what());
            return 1;
        }
    }
    if (picture->parsed()) {
        try {
            // Filled in before the branches below, because the interface and location settings
            // copy these two paths.
            if (pictures.assets.empty()) pictures.assets = Application::FindAssets();
            if (pictures.baked.empty()) pictures.baked = Application::FindBaked();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "author: %s\n", e.what());
            return 1;
        }
        // The picture modes are tried in a fixed order: interface templates, then locations, then
        // plain figures. When both --interface and --location are given, only the templates are
        // drawn.
        if (!drawings.templates.empty()) {
            drawings.assets = pictures.assets;
            drawings.baked = pictures.baked;
            // The PNG argument is a folder in this mode and for locations; DrawFigurePictures
            // takes it as the file to write.
            drawings.folder = pictures.png;
            drawings.width = places.width;
            drawings.height = places.height;
            return DrawInterfacePictures(drawings);
        }
        if (!places.locations.empty()) {
            places.assets = pictures.assets;
            places.baked = pictures.baked;
            places.folder = pictures.png;
            return DrawLocationPictures(places);
        }
        return DrawFigurePictures(pictures);
    }
    // Each of the five subcommands has returned above, and parsing demands one of them, so this
    // just closes the function.
    return 0;
}
