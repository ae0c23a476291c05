// Journey: the large game's download is paused and resumed (from where it
// stopped, not from the start) and completes; the installed.json on disk
// says what the library shows.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { control, startJourney } from './support/journey.mjs';
import { installFromCatalogue, openLibrary, openSidebar, signInByPhone } from './support/steps.mjs';

let journey;
before(async () => { journey = await startJourney('large-download'); });
after(async () => { await journey?.close(); });

const PACKAGE = 'sky-harbor-1.0.zip';
const packageGets = async () => (await control('/downloads')).filter((d) => d.file === PACKAGE && d.method === 'GET');

describe('the large game', () => {
  it('pauses, resumes where it stopped, completes, and its installed.json matches the library', async () => {
    const s = await journey.launch();
    await signInByPhone(s, journey);
    await installFromCatalogue(s, journey, 'Sky Harbor');

    await openSidebar(s, 'Downloads');
    const pause = await s.find('button', 'Pause', { near: 'Sky Harbor' });
    await s.waitForText(/\d+(\.\d+)? MB of \d+(\.\d+)? MB/);
    await journey.shot(s, 'downloading');
    await s.click(pause);
    const resume = await s.find('button', 'Resume', { near: 'Sky Harbor' });
    // Progress reported by segments still finishing may show the download running again for a
    // moment (the button reads Pause); resume only once the pause has settled.
    await s.steady(async () => (await s.attribute(resume, 'aria-label')) === 'Resume', { what: 'the pause to settle' });
    await s.waitForText('Paused');
    const first = await packageGets();
    await journey.shot(s, 'paused');

    await s.click(resume);
    await s.find('button', 'Pause', { near: 'Sky Harbor' });
    // Every segment asks again, for what it still lacks: less than the whole package.
    const segments = (gets) => gets.map((d) => /^bytes=(\d+)-(\d+)$/.exec(d.range ?? '')).filter((m) => m && m[2] !== '0');
    const resumed = await s.until(async () => {
      const again = segments((await packageGets()).slice(first.length));
      return again.length >= segments(first).length && again;
    }, { what: 'the resumed segment requests' });
    const asked = resumed.reduce((sum, [, start, end]) => sum + Number(end) - Number(start) + 1, 0);
    const size = segments(first).reduce((sum, [, start, end]) => sum + Number(end) - Number(start) + 1, 0);
    assert.ok(asked < size, `after the pause ${asked} of ${size} bytes were asked for again`);

    await openLibrary(s);
    const play = await s.find('button', 'Play', { near: 'Sky Harbor', timeout: 90_000 });
    const shown = await s.textAround(play, 'Sky Harbor');
    await journey.shot(s, 'library');
    const [, version] = /Sky Harbor\s+Installed · v(\S+)/.exec(shown) ?? [];
    const folder = journey.gameFolder('demo-sky-harbor');
    const record = journey.installedJson(folder);
    assert.deepEqual(
      { id: record.id, name: record.name, version: record.version, executable: record.executable, install_path: record.install_path },
      { id: 'demo-sky-harbor', name: 'Sky Harbor', version, executable: 'play.sh', install_path: folder },
    );
    assert.equal(version, '1.0');
    // The whole package arrived: the record's size is the extracted files' size, the large payload included.
    assert.ok(record.size_on_disk > 20 * 1024 * 1024, `size_on_disk ${record.size_on_disk}`);
  });
});
