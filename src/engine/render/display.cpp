/*
 * Owns the SDL window, its renderer and the painter, passes events on to the engine and draws the
 * scene. PollEvents ends by storing the output size in Screen, which Draw, ReadPixels and the
 * pointer conversions rely on. Draw readies all pictures before the first graphic paints itself,
 * and the finished frame reaches the window only with Present.
 */
#include "engine/render/display.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/assets/content.h"
#include "engine/engine_loop.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/platform/device.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/painter.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"

namespace {
[[noreturn]] void Fail(std::string_view what) { throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError())); }

Vec2 FitToDesktop() {
  constexpr float kShareOfDesktop = 0.9f;
  // These bounds stand if SDL cannot report the desktop's.
  SDL_Rect desktop{0, 0, 1920, 1080};
  SDL_GetDisplayUsableBounds(0, &desktop);
  const Vec2 reference{Screen::kWidth, Screen::kMinHeight};
  // The tighter axis decides, so both fit. A reference of 1000 by 2000 on a 1920 by 1080 desktop
  // would give 486 by 972.
  return reference * (std::min(desktop.w / reference.x, desktop.h / reference.y) * kShareOfDesktop);
}

// Fractions hide the difference between window points and output pixels, which need not match on
// dense displays.
Vec2 FromWindowFraction(float x, float y) { return Screen::ToPixels().Inverse() * (Screen::WindowSize() * Vec2{x, y}); }

Vec2 FromWindowPoint(SDL_Window* window, int x, int y) {
  int width = 1, height = 1;
  SDL_GetWindowSize(window, &width, &height);
  // The half aims at the middle of the point: in a window 100 wide, x 0 becomes 0.005 and x 99
  // becomes 0.995.
  return FromWindowFraction((x + 0.5f) / width, (y + 0.5f) / height);
}

void OnWindowEvent(const SDL_WindowEvent& event) {
  if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) Engine::Get().SetFocus(true);
  if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) Engine::Get().SetFocus(false);
  if (event.event == SDL_WINDOWEVENT_MINIMIZED) Engine::Get().SetPaused(true);
  if (event.event == SDL_WINDOWEVENT_RESTORED) Engine::Get().SetPaused(false);
}

void OnKey(const SDL_KeyboardEvent& event) {
  const SDL_Keycode key = event.keysym.sym;
  // Holding the key goes back once, while a held backspace or enter below keeps repeating.
  if ((key == SDLK_ESCAPE || key == SDLK_AC_BACK) && !event.repeat) Input::FeedBack();
  // SDL sends no text event for these keys, so they are fed as characters here.
  if (key == SDLK_BACKSPACE) Input::FeedText("\b");
  if (key == SDLK_RETURN || key == SDLK_KP_ENTER) Input::FeedText("\n");
}
}  // namespace

Display::Display(const Settings& settings) {
  // Hints come before SDL_Init, which reads some of them. This one keeps SDL from turning
  // interrupt and terminate signals into quit events.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // The click that brings the window to the front also counts as a press.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // Override priority wins even over a driver chosen in the environment.
  if (!settings.visible) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  const bool started = SDL_Init(SDL_INIT_VIDEO) == 0;
  const std::string_view driver = started ? SDL_GetCurrentVideoDriver() : "";
  // SDL can start with a driver that shows nothing, so success alone does not prove there is a
  // display.
  if (settings.visible && (!started || driver == "offscreen" || driver == "dummy")) {
    SDL_Quit();
    throw std::runtime_error("there is no display to open a window on");
  }

  const Vec2 size = settings.size == Vec2{} ? FitToDesktop() : settings.size;
  const Uint32 flags = settings.visible ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : 0;
  window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, ToInt(size.x),
                            ToInt(size.y), flags | SDL_WINDOW_OPENGL);
  if (!window) Fail("cannot open a window");
  // Only a visible window waits for the display's refresh; an unseen one draws as fast as it can.
  renderer =
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | (settings.visible ? SDL_RENDERER_PRESENTVSYNC : 0));
  if (!renderer) Fail("cannot start OpenGL");
  // Pictures are read on several threads, which must not race to start the reader.
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  painter = std::make_unique<Painter>(renderer);
  // Measured before the early return, because an unseen window needs a screen size too.
  Measure();
  if (!settings.visible) return;

  SetIcon(settings.iconSprite);
  // SDL holds the screen saver off by default, so it is allowed again until SetKeepAwake says
  // otherwise.
  SDL_EnableScreenSaver();
  constexpr unsigned kGlRenderer = 0x1f01;
  // Looked up at run time, once the renderer exists, since glGetString needs a current context.
  // Without an answer gpuName keeps its value.
  const auto getString = reinterpret_cast<const char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
  if (const char* gpu = getString ? getString(kGlRenderer) : nullptr) Device::Facts().gpuName = gpu;
}

Display::~Display() {
  // The painter works through the renderer, and the renderer belongs to the window, so they go in
  // this order.
  painter.reset();
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
}

void Display::SetIcon(const std::string& sprite) {
  std::optional<Bitmap> icon = Bitmap::Decode(Content::Read("art/" + sprite + ".png").value_or(""));
  if (!icon) return;
  // The surface borrows the icon's pixels, so the icon must outlive it. SDL keeps its own copy for
  // the window.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon->bytes.data(), icon->width, icon->height, 32,
                                                            4 * icon->width, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

void Display::Measure() {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer, &width, &height);
  Screen::SetWindowSize({static_cast<float>(width), static_cast<float>(height)});
}

void Display::PollEvents() {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    switch (event.type) {
      case SDL_QUIT: Application::Quit(); break;
      case SDL_WINDOWEVENT: OnWindowEvent(event.window); break;
      case SDL_APP_WILLENTERBACKGROUND: Engine::Get().SetPaused(true); break;
      case SDL_APP_DIDENTERFOREGROUND: Engine::Get().SetPaused(false); break;
      case SDL_KEYDOWN: OnKey(event.key); break;
      case SDL_TEXTINPUT: Input::FeedText(event.text.text); break;
      case SDL_MOUSEWHEEL: Input::FeedWheel(event.wheel.preciseY); break;
      // The first finger also arrives as the mouse.
      case SDL_MOUSEMOTION: Input::FeedMove(FromWindowPoint(window, event.motion.x, event.motion.y)); break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) break;
        Input::FeedButton(FromWindowPoint(window, event.button.x, event.button.y), event.button.state == SDL_PRESSED);
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP:
        // SDL gives finger positions as fractions of the window already.
        Input::FeedTouch(event.tfinger.fingerId, FromWindowFraction(event.tfinger.x, event.tfinger.y),
                         event.type != SDL_FINGERUP);
        break;
      default: break;
    }
  }
  Measure();
}

int Display::Draw() {
  // Clears the whole window; whatever the camera's background does not cover below keeps this
  // colour.
  SDL_SetRenderDrawColor(renderer, 0x17, 0x0e, 0x24, 0xff);
  SDL_RenderClear(renderer);

  const Affine toPixels = Screen::ToPixels();
  const Affine worldToPixels = toPixels * Camera::WorldToScreen();
  if (const Ref<Camera> camera = Camera::Main()) {
    const Rect picture = toPixels.Bounds({{}, Screen::Size()});
    const SDL_FRect area{picture.min.x, picture.min.y, picture.Size().x, picture.Size().y};
    const auto byte = [](float channel) { return static_cast<Uint8>(Clamp01(channel) * 255); };
    SDL_SetRenderDrawColor(renderer, byte(camera->background.r), byte(camera->background.g), byte(camera->background.b),
                           255);
    SDL_RenderFillRectF(renderer, &area);
  }

  const std::vector<DrawItem> items = BuildDrawList();
  std::vector<const Sprite*> pictures;
  for (const DrawItem& item : items) {
    // The same test as in the drawing loop below, so that only pictures about to be drawn are
    // prepared.
    if (item.alpha <= 0 || item.clip.IsEmpty()) continue;
    if (const Sprite* picture = item.graphic->Picture()) pictures.push_back(picture);
  }
  painter->Prepare(pictures);

  for (const DrawItem& item : items) {
    if (item.alpha <= 0 || item.clip.IsEmpty()) continue;
    Graphic& graphic = *item.graphic;
    // Filled anew for each item, so a graphic may change the context while it draws, as
    // LineRenderer does.
    painter->context = {toPixels * item.toScreen,   item.placement.onScreen ? toPixels : worldToPixels,
                        toPixels.Bounds(item.clip), item.alpha,
                        item.grey || graphic.grey,  graphic.additive};
    World::Guard(graphic, [&](Component&) { graphic.Draw(*painter, item.placement); });
  }
  return painter->EndFrame();
}

Bitmap Display::ReadPixels() const {
  Bitmap bitmap(ToInt(Screen::WindowSize().x), ToInt(Screen::WindowSize().y));
  // Call this after Draw and before Present, since SDL does not promise the frame's contents
  // afterwards.
  SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.bytes.data(), 4 * bitmap.width);
  // Blending leaves its own alpha values in the frame; the picture is made opaque.
  for (size_t alpha = 3; alpha < bitmap.bytes.size(); alpha += 4) bitmap.bytes[alpha] = 255;
  return bitmap;
}

void Display::Present() { SDL_RenderPresent(renderer); }
void Display::SetKeepAwake(bool awake) { awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }
