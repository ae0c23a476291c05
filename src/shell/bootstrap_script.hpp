#pragma once
// The shell's page script, injected as a user script at document start in
// the top frame of every window (not an inline script, so the page's policy
// needs no nonce). It defines window.__ZOLVEX_IPC__ = {invoke, listen}, the
// delivery point of native events, and the drag regions: a left press on an
// element with the attribute data-zolvex-drag-region starts a window drag, a
// double press toggles maximise; links, buttons, inputs and other interactive
// elements inside a region do not drag unless they carry the attribute.

#include <string_view>

namespace zl::shell {

inline constexpr std::string_view kScriptMessageHandler = "zolvex";
inline constexpr std::string_view kDragRegionAttribute = "data-zolvex-drag-region";

inline constexpr std::string_view kBootstrapScript = R"js((() => {
  if (window.__ZOLVEX_IPC__) return;
  const channel = window.webkit && window.webkit.messageHandlers && window.webkit.messageHandlers.zolvex;
  if (!channel) return;
  const post = channel.postMessage.bind(channel);
  const invoke = (cmd, args) =>
    post({ cmd: String(cmd), args: args === undefined || args === null ? {} : args }).catch((e) => {
      throw e && typeof e.message === 'string' ? e.message : String(e);
    });
  const handlers = new Map();
  const deliver = (event, payloadJson) => {
    const set = handlers.get(event);
    if (!set) return;
    let payload = null;
    try { payload = JSON.parse(payloadJson); } catch (_) { return; }
    for (const fn of Array.from(set)) {
      try { fn(payload); } catch (e) { console.error(e); }
    }
  };
  const listen = (event, handler) => {
    const name = String(event);
    const fn = (payload) => handler(payload);
    if (!handlers.has(name)) handlers.set(name, new Set());
    handlers.get(name).add(fn);
    let active = true;
    const id = invoke('plugin:event|listen', { event: name }).catch(() => null);
    return () => {
      if (!active) return;
      active = false;
      const set = handlers.get(name);
      if (set) set.delete(fn);
      id.then((eventId) => {
        if (typeof eventId === 'number') invoke('plugin:event|unlisten', { event: name, eventId }).catch(() => {});
      });
    };
  };
  Object.defineProperty(window, '__ZOLVEX_IPC__', {
    value: Object.freeze({ invoke, listen }), writable: false, configurable: false, enumerable: false });
  Object.defineProperty(window, '__zolvexDeliver', {
    value: deliver, writable: false, configurable: false, enumerable: false });

  const DRAG = 'data-zolvex-drag-region';
  const INTERACTIVE = 'a,button,input,textarea,select,option,label,summary,[contenteditable=""],' +
    '[contenteditable="true"],[role="button"],[role="link"],[role="checkbox"],[role="switch"],[role="slider"],[tabindex]';
  document.addEventListener('mousedown', (e) => {
    if (e.button !== 0 || !(e.target instanceof Element)) return;
    const region = e.target.closest('[' + DRAG + ']');
    if (!region) return;
    const control = e.target.closest(INTERACTIVE);
    if (control && control !== region && region.contains(control) && !control.hasAttribute(DRAG)) return;
    e.preventDefault();
    invoke(e.detail === 2 ? 'plugin:window|internal_toggle_maximize' : 'plugin:window|start_dragging', {})
      .catch(() => {});
  }, true);
})();)js";

}  // namespace zl::shell
