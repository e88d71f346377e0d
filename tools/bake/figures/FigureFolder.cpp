/*
 * Bakes folders of drawings into the content folder and collects what was written and what went
 * wrong. Figures go one by one through BakeOne, which parses, checks and bakes a drawing, then
 * passes its texts to WriteIfChanged. Textures and marks share BakePictureFolder, which decides by
 * file times rather than by content. A drawing that fails adds an error and the next one is still
 * tried. BakeFigureFolder makes the result, and the other two add to one they are given.
 */
#include "bake/figures/FigureFolder.h"

#include "bake/figures/FigureBake.h"
#include "bake/figures/GateBake.h"
#include "bake/figures/MarkBake.h"
#include "bake/figures/TextureBake.h"
#include "engine/system/FileText.h"
#include "figures/FigureMeshFile.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>

namespace fs = std::filesystem;

namespace {

/// Writes only what changed, so that a bake of unchanged drawings leaves every file and its time alone.
bool WriteIfChanged(const fs::path& file, const std::string& text, FigureFolderResult& result) {
    // If there was no text to read, the optional holds no value and equals no string, so the file
    // is written even when `text` is empty.
    if (ReadFileText(file) == text) return true;
    std::error_code error;
    // A failure here is not reported by itself: the file then cannot be opened, and the test of
    // the stream below reports it.
    fs::create_directories(file.parent_path(), error);
    // Binary mode keeps line ends as they are in `text` on every platform.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) {
        result.errors.push_back(fmt::format("cannot write {}", file.string()));
        return false;
    }
    ++result.written;
    return true;
}

void BakeOne(const fs::path& file, const fs::path& out, FigureFolderResult& result) {
    // A label for the comments in the baked files. Its fixed prefix keeps their content
    // independent of where the drawings folder lies on a machine.
    const std::string source = "assets/Figures/" + file.filename().string();
    std::string error;
    std::optional<FigureDrawing> drawing = FigureDrawing::Parse(ReadFileText(file).value_or(""), error);
    if (!drawing) {
        result.errors.push_back(fmt::format("{}: {}", file.string(), error));
        return;
    }
    // The outputs are named after the figure. Tying that name to the file's keeps two drawings of
    // a folder from writing the same outputs.
    if (drawing->name != file.stem().string()) {
        result.errors.push_back(fmt::format("{}: the figure is named {}, so its file is {}.figure", file.string(),
                                            drawing->name, drawing->name));
        return;
    }
    BakedFigure figure;
    if (!BakeFigure(*drawing, figure, error)) {
        result.errors.push_back(fmt::format("{}: {}", file.string(), error));
        return;
    }
    // The last check that can refuse the drawing. It stands before the first write, so a refused
    // drawing leaves no partial set of new files and is not counted.
    std::vector<Silhouette> silhouettes = PuzzleSilhouettes(*drawing);
    if (silhouettes.empty()) {
        result.errors.push_back(
            fmt::format("{}: every orientation fits every silhouette, so the figure makes no gate", file.string()));
        return;
    }
    ++result.figures;
    const std::string& name = figure.name;
    // The results of the writes are not needed here: a failed one has added its error, and the
    // remaining files are still tried.
    WriteIfChanged(out / "Figures" / "Meshes" / (name + ".mesh"), FigureMeshFile::Write(*figure.mesh), result);
    WriteIfChanged(out / "Prefabs" / "Figures" / (name + ".yaml"), FigureTemplateYaml(figure, source), result);
    std::vector<std::array<std::string, 4>> paths;
    for (size_t s = 0; s < silhouettes.size(); ++s) {
        // Silhouettes are numbered from 1 in names: the second one of a figure T passes "TS2".
        std::array<GatePiece, 4> pieces = GatePieces(silhouettes[s], fmt::format("{}S{}", name, s + 1));
        std::array<std::string, 4> sequence;
        for (int q = 0; q < 4; ++q) {
            // The content path of the file written just below, without folder `out` and extension.
            // The gate configs find the pieces by it, so both must change together.
            sequence[q] = fmt::format("Prefabs/Level/Pieces/Figures/{}/{}", name, pieces[q].name);
            WriteIfChanged(out / "Prefabs" / "Level" / "Pieces" / "Figures" / name / (pieces[q].name + ".yaml"),
                           PieceYaml(pieces[q], source), result);
        }
        paths.push_back(sequence);
    }
    // Comes after the loop because it needs the piece paths of all the silhouettes.
    WriteIfChanged(out / "Prefabs" / "Level" / "Gates" / "Figures" / (name + ".yaml"),
                   GateConfigsYaml(name, paths, source), result);
}

/// Bakes every drawing `*.KIND` of a folder into `pictures/NAME.png`, each only when its drawing is newer than its
/// picture; a drawing's name must be its file's.
template <typename Drawing>
void BakePictureFolder(const fs::path& drawings, const fs::path& pictures, const std::string& kind,
                       FigureFolderResult& result) {
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(drawings, error)) {
        const fs::path& file = entry.path();
        // `kind` serves both as the extension and as the word for the drawing in error messages.
        if (!entry.is_regular_file() || file.extension() != "." + kind) continue;
        std::string problem;
        std::optional<Drawing> drawing = Drawing::Parse(ReadFileText(file).value_or(""), problem);
        if (!drawing) {
            result.errors.push_back(fmt::format("{}: {}", file.string(), problem));
            continue;
        }
        if (drawing->name != file.stem().string()) {
            result.errors.push_back(fmt::format("{}: the {} is named {}, so its file is {}.{}", file.string(), kind,
                                                drawing->name, drawing->name, kind));
            continue;
        }
        // Named after the drawing, which the check above has made equal to the file's stem, so
        // each drawing has its own picture.
        fs::path picture = pictures / (drawing->name + ".png");
        std::error_code missing;
        // Equal times count as up to date. Only the times of these two files decide, so a change
        // in how Bake draws shows once the drawing is saved again or the picture deleted.
        if (fs::exists(picture, missing) && fs::last_write_time(picture, missing) >= fs::last_write_time(file, missing))
            continue;
        fs::create_directories(picture.parent_path(), missing);
        if (!drawing->Bake().SavePng(picture)) {
            result.errors.push_back(fmt::format("cannot write {}", picture.string()));
            continue;
        }
        ++result.written;
    }
    // Set when the folder cannot be opened; the loop then had no rounds, and this error is the
    // only trace.
    if (error) result.errors.push_back(fmt::format("cannot read the folder {}", drawings.string()));
}

}  // namespace

FigureFolderResult BakeFigureFolder(const fs::path& drawings, const fs::path& out) {
    FigureFolderResult result;
    std::vector<fs::path> files;
    std::error_code error;
    // Paths are gathered first so that they can be sorted before baking.
    for (const fs::directory_entry& entry : fs::directory_iterator(drawings, error))
        if (entry.is_regular_file() && entry.path().extension() == ".figure") files.push_back(entry.path());
    if (error) result.errors.push_back(fmt::format("cannot read the folder {}", drawings.string()));
    // A directory lists its entries in no defined order; sorting gives the same order of bakes and
    // errors on every run.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) BakeOne(file, out, result);
    return result;
}

// Adds to the `written` and `errors` of the given result and leaves `figures` alone, so one result
// can sum up several folders.
void BakeTextureFolder(const fs::path& drawings, const fs::path& out, FigureFolderResult& result) {
    BakePictureFolder<TextureDrawing>(drawings, out / "Textures" / "Figures", "texture", result);
}

void BakeMarkFolder(const fs::path& drawings, const fs::path& out, FigureFolderResult& result) {
    BakePictureFolder<MarkDrawing>(drawings, out / "Textures" / "UI" / "Marks", "mark", result);
}
