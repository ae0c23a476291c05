// X11 global hotkeys over XCB: each chord is grabbed on the root window once
// per combination of the lock modifiers (Caps Lock, Num Lock), so it fires
// whatever their state. XCB reports a failed grab with the request itself, so
// a combination held by another client is known when register_hotkey returns.
// A thread of its own reads the key events of the grabs.

#include "platform/global_hotkeys.hpp"

#include <X11/keysym.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "platform/x11_connection.hpp"

namespace zl::platform {
namespace {

// `code` is only a view, so the text behind it has to live as long as the table.
struct KeyCodeName {
  std::string_view code;
  xcb_keysym_t keysym;
};

// The page's key codes and the keysym whose key they name.
const std::vector<KeyCodeName>& key_code_table() {
  static const std::vector<KeyCodeName> table = [] {
    std::vector<KeyCodeName> keys;
    // Static and of fixed size because the table keeps views into these strings: a container that
    // grew would move them and leave the views dangling. The size is the sum of the four loops
    // below, 70 names.
    static std::array<std::string, 26 + 10 + 24 + 10> names;
    std::size_t slot = 0;
    for (int i = 0; i < 26; ++i) {
      names[slot] = std::string("Key") + static_cast<char>('A' + i);
      // Uses the lowercase keysym, which is the one in a letter key's unshifted column: i = 0
      // pairs "KeyA" with XK_a.
      keys.push_back({names[slot++], static_cast<xcb_keysym_t>(XK_a + i)});
    }
    for (int i = 0; i < 10; ++i) {
      names[slot] = "Digit" + std::to_string(i);
      keys.push_back({names[slot++], static_cast<xcb_keysym_t>(XK_0 + i)});
    }
    for (int i = 0; i < 24; ++i) {
      // Names count from 1 but the offset from 0: i = 8 gives "F9" and XK_F1 + 8, which is XK_F9.
      names[slot] = "F" + std::to_string(i + 1);
      keys.push_back({names[slot++], static_cast<xcb_keysym_t>(XK_F1 + i)});
    }
    for (int i = 0; i < 10; ++i) {
      names[slot] = "Numpad" + std::to_string(i);
      keys.push_back({names[slot++], static_cast<xcb_keysym_t>(XK_KP_0 + i)});
    }
    const KeyCodeName named[] = {
        {"NumpadAdd", XK_KP_Add},
        {"NumpadSubtract", XK_KP_Subtract},
        {"NumpadMultiply", XK_KP_Multiply},
        {"NumpadDivide", XK_KP_Divide},
        {"NumpadDecimal", XK_KP_Decimal},
        {"NumpadEnter", XK_KP_Enter},
        {"ArrowUp", XK_Up},
        {"ArrowDown", XK_Down},
        {"ArrowLeft", XK_Left},
        {"ArrowRight", XK_Right},
        {"PageUp", XK_Prior},
        {"PageDown", XK_Next},
        {"Home", XK_Home},
        {"End", XK_End},
        {"Insert", XK_Insert},
        {"Delete", XK_Delete},
        {"Backspace", XK_BackSpace},
        {"Enter", XK_Return},
        {"Space", XK_space},
        {"Tab", XK_Tab},
        {"Escape", XK_Escape},
        {"Minus", XK_minus},
        {"Equal", XK_equal},
        {"BracketLeft", XK_bracketleft},
        {"BracketRight", XK_bracketright},
        {"Backslash", XK_backslash},
        {"Semicolon", XK_semicolon},
        {"Quote", XK_apostrophe},
        {"Comma", XK_comma},
        {"Period", XK_period},
        {"Slash", XK_slash},
        {"Backquote", XK_grave},
        {"NumLock", XK_Num_Lock},
        {"ScrollLock", XK_Scroll_Lock},
        {"PrintScreen", XK_Print},
        {"Pause", XK_Pause},
    };
    keys.insert(keys.end(), std::begin(named), std::end(named));
    return keys;
  }();
  return table;
}

// Exact, case-sensitive search: "F9" is found, "f9" is not.
std::optional<xcb_keysym_t> keysym_for(std::string_view code) {
  for (const auto& key : key_code_table()) {
    if (key.code == code) return key.keysym;
  }
  return std::nullopt;
}

// The modifiers that tell chords apart. Lock keys and mouse buttons also appear in an event's
// state and are masked out with this.
constexpr std::uint16_t kChordModifierMask =
    XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 | XCB_MOD_MASK_4;
// The X protocol's BadAccess, sent when another client already holds the grab.
constexpr std::uint8_t kBadAccess = 10;
// How long a key release waits for a press that would show it to be auto-repeat; a real release is
// reported that much later.
constexpr std::chrono::milliseconds kRepeatWindow{40};

// Control and Alt, 0x2 | 0x4, become XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1, which is 4 | 8 = 12.
std::uint16_t x_modifiers(std::uint8_t modifiers) {
  std::uint16_t mask = 0;
  if (modifiers & kHotkeyShift) mask |= XCB_MOD_MASK_SHIFT;
  if (modifiers & kHotkeyControl) mask |= XCB_MOD_MASK_CONTROL;
  if (modifiers & kHotkeyAlt) mask |= XCB_MOD_MASK_1;
  if (modifiers & kHotkeySuper) mask |= XCB_MOD_MASK_4;
  return mask;
}

// Callers' threads make and release grabs under mutex_, while a reader thread turns key events
// into callbacks. The connection and the reader start with the first registration of a known key,
// so an unused object needs no display.
class X11GlobalHotkeys final : public GlobalHotkeys {
 public:
  ~X11GlobalHotkeys() override {
    // Set before the wake-up, so that the reader finds it when poll returns. The join must come
    // before the descriptor is closed and the connection destroyed, since the reader uses both. If
    // nothing was ever connected, these steps do nothing.
    stopping_ = true;
    wake();
    if (reader_.joinable()) reader_.join();
    if (wake_fd_ >= 0) close(wake_fd_);
  }

  Status unregister_all() override {
    std::lock_guard lock(mutex_);
    // Taken out first, so the callbacks are forgotten on every path below, including the failures.
    std::vector<Grab> grabs = std::move(grabs_);
    grabs_.clear();
    if (!display_) return {};
    xcb_connection_t* connection = display_->connection.get();
    if (xcb_connection_has_error(connection) != 0)
      return fail("the connection to the X display was lost");
    // Sends all requests before waiting for any answer, which saves a round trip for each one.
    std::vector<xcb_void_cookie_t> cookies;
    for (const auto& grab : grabs) {
      // Must be the same combinations that register_hotkey grabbed, or some grabs would remain.
      for (std::uint16_t variant : lock_variants()) {
        cookies.push_back(
            xcb_ungrab_key_checked(connection, grab.keycode, root(),
                                   static_cast<std::uint16_t>(grab.modifiers | variant)));
      }
    }
    std::optional<std::uint8_t> failure;
    for (auto cookie : cookies) {
      x11::Reply<xcb_generic_error_t> error(xcb_request_check(connection, cookie));
      // Keeps the first error but still checks the other cookies, so that each answer is
      // collected.
      if (error && !failure) failure = error->error_code;
    }
    wake();
    if (failure) {
      return fail("the desktop refused to release a hotkey (X error " + std::to_string(*failure) +
                  ")");
    }
    return {};
  }

  // Grabs the chord under every lock combination and keeps it only if all of them succeed. The key
  // name is looked up before connecting, so an unknown name fails even without a display.
  Status register_hotkey(const HotkeyChord& chord, HotkeyCallback callback) override {
    std::lock_guard lock(mutex_);
    const auto keysym = keysym_for(chord.key_code);
    if (!keysym) return fail("the key " + chord.key_code + " cannot be used for a hotkey");
    if (!connect()) return fail("global hotkeys need an X display, and none could be reached");
    // On a broken connection XCB reports no errors at all: never take that
    // for a successful grab.
    if (xcb_connection_has_error(display_->connection.get()) != 0) {
      return fail("the connection to the X display was lost");
    }
    const auto keycode = keycode_for(*keysym);
    if (!keycode) return fail("the keyboard has no " + chord.key_code + " key");

    xcb_connection_t* connection = display_->connection.get();
    const std::uint16_t modifiers = x_modifiers(chord.modifiers);
    std::vector<std::pair<std::uint16_t, xcb_void_cookie_t>> cookies;
    for (std::uint16_t variant : lock_variants()) {
      const auto mask = static_cast<std::uint16_t>(modifiers | variant);
      // Asynchronous modes let keyboard and pointer events continue while the grab is active; a
      // synchronous grab would freeze them until released by a further request.
      cookies.emplace_back(mask, xcb_grab_key_checked(connection, 1, root(), mask, *keycode,
                                                      XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
    }
    std::optional<std::uint8_t> failure;
    // The masks that were granted; they have to be given back if another one was refused.
    std::vector<std::uint16_t> held;
    for (auto [mask, cookie] : cookies) {
      x11::Reply<xcb_generic_error_t> error(xcb_request_check(connection, cookie));
      if (error) {
        if (!failure) failure = error->error_code;
      } else {
        held.push_back(mask);
      }
    }
    if (failure) {
      // Undoes the partial grab so the chord does not work in some lock states only. These
      // requests are unchecked and merely buffered, hence the flush.
      for (std::uint16_t mask : held) xcb_ungrab_key(connection, *keycode, root(), mask);
      xcb_flush(connection);
      wake();
      if (*failure == kBadAccess) return fail("another program already uses this key combination");
      return fail("the desktop refused the hotkey (X error " + std::to_string(*failure) + ")");
    }
    // Stores the modifiers without the lock bits, the form in which handle passes them to deliver.
    grabs_.push_back(Grab{*keycode, modifiers, std::move(callback), false});
    wake();
    return {};
  }

 private:
  // `down` remembers whether a press was reported, so that each release is paired with one press.
  struct Grab {
    xcb_keycode_t keycode;
    std::uint16_t modifiers;
    HotkeyCallback callback;
    bool down;
  };

  xcb_window_t root() const { return display_->screen->root; }

  // The lock states to grab a chord under. With Num Lock on 16 these are 0, 2, 16 and 18; for
  // Control and Alt (12) the grabs become 12, 14, 28 and 30.
  std::vector<std::uint16_t> lock_variants() const {
    std::vector<std::uint16_t> variants{0, XCB_MOD_MASK_LOCK};
    // Without a Num Lock modifier, or with it on the Caps Lock bit, the extra entries would only
    // repeat the first two.
    if (num_lock_mask_ != 0 && num_lock_mask_ != XCB_MOD_MASK_LOCK) {
      variants.push_back(num_lock_mask_);
      variants.push_back(static_cast<std::uint16_t>(num_lock_mask_ | XCB_MOD_MASK_LOCK));
    }
    return variants;
  }

  // Opens the connection, reads the keyboard map and starts the reader.
  bool connect() {
    // Already connected. Below, display_ is set only once the keyboard map has been read, so a
    // failed attempt leaves it empty and the next registration tries again.
    if (display_) return true;
    auto display = x11::connect_display();
    if (!display) return false;
    xcb_connection_t* connection = display->connection.get();
    const xcb_setup_t* setup = xcb_get_setup(connection);
    min_keycode_ = setup->min_keycode;
    // Both ends count: keycodes 8 to 255 make 248, which fits the request's 8-bit field.
    const auto count = static_cast<std::uint8_t>(setup->max_keycode - setup->min_keycode + 1);
    x11::Reply<xcb_get_keyboard_mapping_reply_t> mapping(xcb_get_keyboard_mapping_reply(
        connection, xcb_get_keyboard_mapping(connection, setup->min_keycode, count), nullptr));
    if (!mapping) return false;
    keysyms_per_keycode_ = mapping->keysyms_per_keycode;
    const xcb_keysym_t* keysyms = xcb_get_keyboard_mapping_keysyms(mapping.get());
    // Copied because the reply owns this memory and is freed when the function returns.
    keysyms_.assign(keysyms, keysyms + xcb_get_keyboard_mapping_keysyms_length(mapping.get()));
    display_ = std::move(display);
    // Needs both keysyms_ and display_, so it has to follow their assignment.
    num_lock_mask_ = find_num_lock_mask();
    wake_fd_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    // Started last, because the reader uses display_ and wake_fd_ without the mutex; neither
    // changes again while it runs.
    reader_ = std::thread([this] { read_events(); });
    return true;
  }

  // The first keycode carrying the keysym, preferring the unshifted column.
  std::optional<xcb_keycode_t> keycode_for(xcb_keysym_t keysym) const {
    if (keysyms_per_keycode_ == 0) return std::nullopt;
    const std::size_t keycodes = keysyms_.size() / keysyms_per_keycode_;
    // Columns go outside and keys inside, so an unshifted match on any key wins over a shifted
    // match on an earlier one.
    for (std::size_t column = 0; column < keysyms_per_keycode_; ++column) {
      for (std::size_t index = 0; index < keycodes; ++index) {
        // The map is flat, one run of columns per key: with 7 columns and a first keycode of 8,
        // entry 14 is index 2, column 0, and gives keycode 10.
        if (keysyms_[index * keysyms_per_keycode_ + column] == keysym) {
          return static_cast<xcb_keycode_t>(min_keycode_ + index);
        }
      }
    }
    return std::nullopt;
  }

  // Num Lock has no fixed modifier bit in X, so the bit is found by looking for its keycode in the
  // modifier map. 0 means there is none, and lock_variants then leaves it out.
  std::uint16_t find_num_lock_mask() const {
    const auto num_lock = keycode_for(XK_Num_Lock);
    if (!num_lock) return 0;
    xcb_connection_t* connection = display_->connection.get();
    x11::Reply<xcb_get_modifier_mapping_reply_t> reply(
        xcb_get_modifier_mapping_reply(connection, xcb_get_modifier_mapping(connection), nullptr));
    if (!reply) return 0;
    const xcb_keycode_t* keycodes = xcb_get_modifier_mapping_keycodes(reply.get());
    const int per_modifier = reply->keycodes_per_modifier;
    for (int modifier = 0; modifier < 8; ++modifier) {
      for (int i = 0; i < per_modifier; ++i) {
        // The map holds per_modifier keycodes for each of the eight modifiers in bit order: a
        // match in row 4 gives 1 << 4 = 16, which is Mod2.
        if (keycodes[modifier * per_modifier + i] == *num_lock) {
          return static_cast<std::uint16_t>(1u << modifier);
        }
      }
    }
    return 0;
  }

  // Makes the reader's poll return. Before the first connection there is no reader, and the call
  // does nothing.
  void wake() {
    if (wake_fd_ < 0) return;
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = write(wake_fd_, &one, sizeof one);
  }

  // Runs on the reader thread: waits for the socket, a wake-up or the end of
  // a pending release, and handles every event that has arrived. Other
  // threads' replies can pull events into XCB's queue without the socket
  // becoming readable, so each of their calls ends with a wake-up.
  void read_events() {
    xcb_connection_t* connection = display_->connection.get();
    std::array<pollfd, 2> fds{
        {{xcb_get_file_descriptor(connection), POLLIN, 0}, {wake_fd_, POLLIN, 0}}};
    while (!stopping_) {
      // -1 waits without limit; a time limit is needed only while a release is held back.
      int timeout = -1;
      if (pending_release_) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            pending_release_->due - std::chrono::steady_clock::now());
        // poll takes a negative timeout as endless, so a due time already past is raised to 0.
        timeout = static_cast<int>(std::max<std::int64_t>(left.count(), 0));
      }
      if (poll(fds.data(), fds.size(), timeout) < 0 && errno != EINTR) return;
      std::uint64_t count = 0;
      // One read resets the eventfd counter, and the next fails because the descriptor does not
      // block, which ends the loop. Left unread, it would make every poll return at once.
      while (read(wake_fd_, &count, sizeof count) > 0) {
      }
      // Empties the whole queue, since events already taken from the socket would not wake poll
      // again.
      while (auto* raw = xcb_poll_for_event(connection)) {
        x11::Reply<xcb_generic_event_t> event(raw);
        handle(*event);
      }
      // Checked after the events, so a repeat press that has already arrived can still cancel the
      // release.
      if (pending_release_ && std::chrono::steady_clock::now() >= pending_release_->due) {
        // Copied before the reset, which destroys the stored value.
        const PendingRelease release = *pending_release_;
        pending_release_.reset();
        deliver(release.keycode, release.modifiers, false);
      }
      if (xcb_connection_has_error(connection) != 0) return;
    }
  }

  // Auto-repeat of a held key arrives as a release followed at once by a
  // press of the same key. A release is therefore held back briefly; a press
  // of that key within the window cancels both.
  void handle(const xcb_generic_event_t& event) {
    // The top bit only marks events sent by another client, so it is removed before comparing the
    // type.
    const std::uint8_t type = event.response_type & 0x7F;
    if (type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE) return;
    // XCB uses one layout for presses and releases, so this view fits both.
    const auto& key = reinterpret_cast<const xcb_key_press_event_t&>(event);
    // Control with Num Lock on arrives as 4 | 16 = 20 and is reduced to 4, the value stored in the
    // grab.
    const auto modifiers = static_cast<std::uint16_t>(key.state & kChordModifierMask);
    if (pending_release_) {
      // A press 1 ms after the release of the same key drops both: no callback runs and the grab
      // stays down.
      if (type == XCB_KEY_PRESS && pending_release_->keycode == key.detail) {
        pending_release_.reset();
        return;
      }
      // Any other key event shows that the release was real; it is delivered first to keep the
      // order of events.
      const PendingRelease release = *pending_release_;
      pending_release_.reset();
      deliver(release.keycode, release.modifiers, false);
    }
    if (type == XCB_KEY_RELEASE) {
      pending_release_ =
          PendingRelease{key.detail, modifiers, std::chrono::steady_clock::now() + kRepeatWindow};
      return;
    }
    deliver(key.detail, modifiers, true);
  }

  // Finds the grab the event belongs to, updates its state and calls its callback on the reader
  // thread. An event that matches no grab, such as one arriving after unregister_all, is dropped.
  void deliver(xcb_keycode_t keycode, std::uint16_t modifiers, bool press) {
    HotkeyCallback callback;
    {
      std::lock_guard lock(mutex_);
      for (auto& grab : grabs_) {
        // A release matches by key alone: the modifiers may be let go first.
        if (grab.keycode != keycode || (press && grab.modifiers != modifiers)) continue;
        if (press == grab.down) continue;  // a repeated press, or a stray release
        grab.down = press;
        // Copied so it can run after the mutex is released: a callback may then register or clear
        // hotkeys without deadlock, and the copy outlives the grab.
        callback = grab.callback;
        break;
      }
    }
    if (callback) callback(press ? KeyState::pressed : KeyState::released);
  }

  // Guards grabs_ and the connecting step. The reader takes it only inside deliver, so it can wait
  // for events while callers hold it.
  std::mutex mutex_;
  std::optional<x11::DisplayConnection> display_;
  std::vector<xcb_keysym_t> keysyms_;
  std::size_t keysyms_per_keycode_ = 0;
  xcb_keycode_t min_keycode_ = 0;
  std::uint16_t num_lock_mask_ = 0;
  std::vector<Grab> grabs_;
  int wake_fd_ = -1;
  std::atomic<bool> stopping_ = false;
  // A release not yet reported, with the time from which it counts as real.
  struct PendingRelease {
    xcb_keycode_t keycode;
    std::uint16_t modifiers;
    std::chrono::steady_clock::time_point due;
  };
  std::optional<PendingRelease> pending_release_;  // reader thread only
  std::thread reader_;
};

}  // namespace

// Does not connect yet, so a missing display shows as a failed registration and not here.
std::unique_ptr<GlobalHotkeys> make_x11_global_hotkeys() {
  return std::make_unique<X11GlobalHotkeys>();
}

// As the object is never destroyed, the end of the process does not wait for the reader thread.
GlobalHotkeys& system_global_hotkeys() {
  static auto* hotkeys = new X11GlobalHotkeys();  // process-wide, never freed
  return *hotkeys;
}

// Looks only at the table and needs no display. register_hotkey can still fail for a supported
// code, for instance when the keyboard has no such key.
bool hotkey_key_code_supported(std::string_view key_code) {
  return keysym_for(key_code).has_value();
}

}  // namespace zl::platform
