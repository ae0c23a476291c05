import { describe, expect, it } from 'vitest';
import { createUpdateClient, type DownloadReport } from './updateClient';
import { updateRig } from './updateRig.test-support';

describe('checkForUpdate', () => {
  it('remembers an offer with its release information', async () => {
    const { deps } = updateRig({ release: { size: 52_000_000, mandatory: false } });
    const client = createUpdateClient(deps);
    const info = await client.checkForUpdate();
    expect(info).toEqual({ version: '9.9.9', notes: 'Faster installs.', date: '2026-12-01', size: 52_000_000, mandatory: false });
    expect(client.offered()).toEqual(info);
    expect(deps.fetchReleaseInfo).toHaveBeenCalledWith('9.9.9');
  });

  it('forgets the offer when none is offered any more, and passes an unreachable feed on', async () => {
    const rig = updateRig();
    const client = createUpdateClient(rig.deps);
    await client.checkForUpdate();
    rig.setOffer(null);
    await expect(client.checkForUpdate()).resolves.toBeNull();
    expect(client.offered()).toBeNull();
    rig.setOffer(new Error());
    await expect(client.checkForUpdate()).rejects.toBe('Could not reach the update feed.');
  });

  it('offers nothing outside the desktop app', async () => {
    const { deps, log } = updateRig({ desktop: false });
    await expect(createUpdateClient(deps).checkForUpdate()).resolves.toBeNull();
    expect(log).toEqual([]);
  });
});

describe('downloadUpdate', () => {
  async function download(rig: ReturnType<typeof updateRig>) {
    const client = createUpdateClient(rig.deps);
    const reports: DownloadReport[] = [];
    return { done: await client.downloadUpdate((report) => reports.push(report)), reports };
  }

  it('takes the native path with url and signature, subscribed only while it runs', async () => {
    const rig = updateRig();
    const { done, reports } = await download(rig);
    expect(done).toBe(true);
    expect(rig.log).toEqual(['check', 'subscribe', 'native download https://h/u 100 sig', 'ready?', 'unsubscribe']);
    expect(reports).toEqual([{ stage: 'ready', received: 100, total: 100 }]);
  });

  it('keeps the release size as the total until a payload names one', async () => {
    const rig = updateRig();
    const client = createUpdateClient(rig.deps);
    await client.checkForUpdate();
    const reports: DownloadReport[] = [];
    rig.deps.downloadNative = async () => {
      rig.emitProgress(50, 0);
      rig.emitProgress(60, 200);
    };
    rig.deps.updateReady = async () => true;
    await client.downloadUpdate((r) => reports.push(r));
    expect(reports).toEqual([
      { stage: 'downloading', received: 50, total: 100 },
      { stage: 'downloading', received: 60, total: 200 },
      { stage: 'ready', received: 200, total: 200 },
    ]);
  });

  it.each([
    { name: 'no url', rig: { release: { url: '' } }, native: false },
    { name: 'no signature', rig: { release: { signature: '' } }, native: false },
    { name: 'a failed native download', rig: { nativeFails: true }, native: true },
    { name: 'a native download that is not ready', rig: { ready: false }, native: true },
  ])("falls back to the shell updater's download for $name", async ({ rig: options, native }) => {
    const rig = updateRig({
      ...options,
      updaterEvents: [{ event: 'Started', data: { contentLength: 40 } }, { event: 'Progress', data: { chunkLength: 10 } }, { event: 'Progress', data: { chunkLength: 30 } }, { event: 'Finished' }],
    });
    const { done, reports } = await download(rig);
    expect(done).toBe(true);
    expect(rig.log.includes('subscribe')).toBe(native);
    expect(rig.log.at(-1)).toBe('updater download');
    expect(reports.map((r) => [r.stage, r.received, r.total])).toEqual([
      ['downloading', 0, 40],
      ['downloading', 10, 40],
      ['downloading', 40, 40],
      ['downloading', 40, 40],
      ['ready', 40, 40],
    ]);
  });

  it("passes on the shell updater's refusal", async () => {
    const refusal = 'The update could not be verified, so it was not installed.';
    const rig = updateRig({ release: { url: '' }, updaterEvents: refusal });
    await expect(download(rig)).rejects.toBe(refusal);
  });

  it.each([
    { name: 'outside the desktop app', options: { desktop: false } },
    { name: 'with nothing offered', options: { offer: null } },
  ])('answers false $name', async ({ options }) => {
    const { done } = await download(updateRig(options));
    expect(done).toBe(false);
  });
});

describe('installUpdate', () => {
  it.each([
    { name: 'outside the desktop app', options: { desktop: false }, sentence: 'Updates only work in the desktop app.' },
    { name: 'when nothing is offered any more', options: { offer: null }, sentence: 'That update is no longer offered. Check again.' },
  ])('fails $name', async ({ options, sentence }) => {
    await expect(createUpdateClient(updateRig(options).deps).installUpdate()).rejects.toThrow(sentence);
  });

  it('stops the bridge, then installs the verified native download', async () => {
    const rig = updateRig();
    const client = createUpdateClient(rig.deps);
    await client.checkForUpdate();
    await client.downloadUpdate(() => {});
    rig.log.length = 0;
    await client.installUpdate();
    expect(rig.log).toEqual(['stop bridge', 'ready?', 'native install']);
    expect(client.offered()).toBeNull();
  });

  it("without a native download, installs the shell updater's and relaunches", async () => {
    const rig = updateRig({ release: { url: '' } });
    const client = createUpdateClient(rig.deps);
    await client.checkForUpdate();
    await client.downloadUpdate(() => {});
    rig.log.length = 0;
    await client.installUpdate();
    expect(rig.log).toEqual(['stop bridge', 'ready?', 'updater install', 'relaunch']);
    expect(client.offered()).toBeNull();
  });

  it('checks and downloads first when no offer is remembered', async () => {
    const rig = updateRig();
    await createUpdateClient(rig.deps).installUpdate();
    expect(rig.log).toEqual(['check', 'subscribe', 'native download https://h/u 100 sig', 'ready?', 'unsubscribe', 'stop bridge', 'ready?', 'native install']);
  });
});
