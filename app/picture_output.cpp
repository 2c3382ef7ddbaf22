/*
 * Opens the window surface or the renderer and wraps it so that a failure while drawing switches
 * to the other kind. Each kind gets at most one chance: a failed one is closed and its reason
 * added to a text, which the caller can read once both are used up.
 */
#include "picture_output.h"

#include <utility>

#include "renderer_output.h"
#include "surface_output.h"

namespace app {

namespace {

enum class OutputKind { Surface, Renderer };

const char* name_of(OutputKind kind) {
    return kind == OutputKind::Surface ? "the window surface" : "the renderer";
}

std::unique_ptr<PictureOutput> open_output(SDL_Window* window, OutputKind kind) {
    if (kind == OutputKind::Surface)
        return SurfaceOutput::open(window);
    return RendererOutput::open(window);
}

// One output, and the other one once the first fails: a window surface that cannot be
// had at the full screen's size (little memory) may still leave room for a renderer.
class FallbackOutput : public PictureOutput {
public:
    // A first failure handed in means that the other kind has already failed to open, so no switch
    // is left. other_tried_ reads the member failures_, as the parameter has been moved from, and
    // so must stay declared after it.
    FallbackOutput(SDL_Window* window, std::unique_ptr<PictureOutput> output, OutputKind kind,
                   std::string first_failure)
        : window_(window),
          output_(std::move(output)),
          kind_(kind),
          failures_(std::move(first_failure)),
          other_tried_(!failures_.empty()) {}

    bool show(const std::vector<std::uint32_t>& frame, Presentation presentation,
              bool redraw_all) override {
        if (!output_)
            return false;
        if (output_->show(frame, presentation, redraw_all))
            return true;
        // The reason is noted before the output is closed and the other opened, as further SDL
        // calls may replace the error text.
        note_failure(kind_);
        // Its memory goes back before the other takes its own.
        output_.reset();
        if (other_tried_)
            return false;
        other_tried_ = true;
        kind_ = kind_ == OutputKind::Surface ? OutputKind::Renderer : OutputKind::Surface;
        output_ = open_output(window_, kind_);
        // The new output has drawn nothing yet, so it must draw the whole picture whatever the
        // caller asked for.
        if (output_ && output_->show(frame, presentation, true))
            return true;
        note_failure(kind_);
        output_.reset();
        return false;
    }

    std::string given_up() const override { return output_ ? std::string() : failures_; }

private:
    void note_failure(OutputKind kind) {
        failures_ += failures_.empty() ? "" : "; ";
        failures_ += std::string(name_of(kind)) + ": " + SDL_GetError();
    }

    SDL_Window* window_;
    std::unique_ptr<PictureOutput> output_;
    OutputKind kind_;
    std::string failures_;
    bool other_tried_;
};

}  // namespace

std::unique_ptr<PictureOutput> open_picture_output(SDL_Window* window, std::string& failure) {
    // Any value that is not empty picks the renderer first, even 0; the surface then remains as
    // the second choice.
    const char* forced = SDL_getenv("TRIANGLE_FORCE_RENDERER");
    const OutputKind first =
        forced == nullptr || *forced == '\0' ? OutputKind::Surface : OutputKind::Renderer;
    const OutputKind second =
        first == OutputKind::Surface ? OutputKind::Renderer : OutputKind::Surface;
    std::string first_failure;
    if (std::unique_ptr<PictureOutput> output = open_output(window, first))
        return std::make_unique<FallbackOutput>(window, std::move(output), first, "");
    first_failure = std::string(name_of(first)) + ": " + SDL_GetError();
    if (std::unique_ptr<PictureOutput> output = open_output(window, second))
        return std::make_unique<FallbackOutput>(window, std::move(output), second,
                                                std::move(first_failure));
    failure = first_failure + "; " + name_of(second) + ": " + SDL_GetError();
    return nullptr;
}

}  // namespace app
