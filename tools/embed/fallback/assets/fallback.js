// Built-in stand-in page: shows the product name and asks the launcher for its version.
const root = document.getElementById('root');
root.innerHTML =
  '<div class="titlebar" data-zolvex-drag-region>Zolvex Larkspin<button id="close">×</button></div>' +
  '<main><h1>Zolvex Larkspin</h1><div id="answer">…</div></main>';
const ipc = window.__ZOLVEX_IPC__;
const answer = document.getElementById('answer');
if (!ipc) {
  answer.textContent = 'browser mode';
} else {
  ipc.invoke('plugin:app|version', {}).then(
    (v) => { answer.textContent = 'version ' + v; },
    (e) => { answer.textContent = String(e); });
  document.getElementById('close').addEventListener('click', () => ipc.invoke('plugin:window|close', {}));
}
