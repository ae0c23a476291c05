import { describe, expect, it, vi } from 'vitest';
import { createUpdateClient } from './updateClient';
import { updateRig, type RigOptions } from './updateRig.test-support';
import { createUpdateController, percentOf } from './updateState';

function controllerRig(options: RigOptions = {}) {
  const rig = updateRig(options);
  const client = createUpdateClient(rig.deps);
  const notify = vi.fn();
  const controller = createUpdateController({ client, notify, settings: () => ({ nLauncher: true, notifyRestart: false }) });
  const statuses: string[] = [];
  controller.subscribe(() => {
    const status = controller.getState().update.status;
    if (statuses.at(-1) !== status) statuses.push(status);
  });
  return { ...rig, client, controller, notify, statuses, state: () => controller.getState() };
}

const settle = () => new Promise((resolve) => setTimeout(resolve, 0));

describe('percentOf', () => {
  it.each([
    [50, 100, 50],
    [1, 3, 100 / 3],
    [300, 200, 100],
    [10, 0, 0],
  ])('%i of %i → %f', (received, total, pct) => {
    expect(percentOf(received, total)).toBeCloseTo(pct);
  });
});

describe('applyUpdate', () => {
  it('downloads, reporting per cent, and ends ready', async () => {
    const rig = controllerRig();
    const pcts: number[] = [];
    rig.deps.downloadNative = async () => {
      rig.emitProgress(26, 0);
      pcts.push(rig.state().update.pct);
      rig.emitProgress(50, 200);
      pcts.push(rig.state().update.pct);
    };
    rig.deps.updateReady = async () => true;
    await expect(rig.controller.applyUpdate('9.9.9')).resolves.toBe(true);
    expect(pcts).toEqual([26, 25]);
    expect(rig.state().update).toMatchObject({ status: 'ready', pct: 100, error: null });
    expect(rig.client.readyVersion()).toBe('9.9.9');
    expect(rig.client.isBusy()).toBe(false);
  });

  it('refuses while a download runs', async () => {
    const rig = controllerRig();
    const first = rig.controller.applyUpdate('9.9.9');
    await expect(rig.controller.applyUpdate('9.9.9')).resolves.toBe(false);
    await first;
  });

  it('only sets ready for the version already downloaded', async () => {
    const rig = controllerRig();
    await rig.controller.applyUpdate('9.9.9');
    rig.log.length = 0;
    await expect(rig.controller.applyUpdate('9.9.9')).resolves.toBe(true);
    expect(rig.log).toEqual([]);
    expect(rig.state().update).toMatchObject({ status: 'ready', pct: 100 });
  });

  it.each([
    { name: "the shell updater's refusal", options: { release: { url: '' }, updaterEvents: 'The update could not be verified, so it was not installed.' }, error: 'The update could not be verified, so it was not installed.' },
    { name: 'nothing to download (the gate says its own fallback)', options: { offer: null }, error: null },
  ])('a failure by $name puts its text in the error', async ({ options, error }) => {
    const rig = controllerRig(options);
    await expect(rig.controller.applyUpdate('9.9.9')).resolves.toBe(false);
    expect(rig.state().update).toMatchObject({ status: 'error', error });
    expect(rig.client.isBusy()).toBe(false);
  });
});

describe('checkUpdate', () => {
  it('announces an offer and downloads it at once', async () => {
    const rig = controllerRig();
    const info = await rig.controller.checkUpdate({});
    expect(info?.version).toBe('9.9.9');
    expect(rig.notify).toHaveBeenCalledWith('update', 'launcherUpdate', true, '9.9.9');
    await settle();
    expect(rig.statuses).toEqual(['checking', 'available', 'downloading', 'ready']);
  });

  it('with download false only makes it available', async () => {
    const rig = controllerRig();
    await rig.controller.checkUpdate({ download: false });
    await settle();
    expect(rig.statuses).toEqual(['checking', 'available']);
    expect(rig.log).not.toContain('subscribe');
  });

  it('answers none when nothing newer is offered', async () => {
    const rig = controllerRig({ offer: null });
    await expect(rig.controller.checkUpdate()).resolves.toBeNull();
    expect(rig.state().update).toMatchObject({ status: 'none', info: null });
    expect(rig.notify).not.toHaveBeenCalled();
  });

  it('rethrows a failed check unless it runs automatically', async () => {
    const rig = controllerRig({ offer: new Error() });
    await expect(rig.controller.checkUpdate()).rejects.toBe('Could not reach the update feed.');
    expect(rig.state().update).toMatchObject({ status: 'error', error: 'Could not reach the update feed.' });
    await expect(rig.controller.checkUpdate({ auto: true })).resolves.toBeNull();
    expect(rig.state().update.status).toBe('error');
  });
});

describe('retryGate', () => {
  it.each([
    { name: 'an unreachable feed', offer: new Error() as string | null | Error, gate: 'offline', update: { status: 'error', error: null } },
    { name: 'no offer', offer: null, gate: 'ready', update: { status: 'none' } },
    { name: 'an offer', offer: '9.9.9', gate: 'required', update: { status: 'ready', pct: 100 } },
  ])('$name → gate $gate', async ({ offer, gate, update }) => {
    const rig = controllerRig({ offer });
    const gates: string[] = [];
    rig.controller.subscribe(() => gates.at(-1) !== rig.state().gate && gates.push(rig.state().gate));
    await rig.controller.retryGate();
    await settle();
    expect(gates).toEqual(['checking', gate]);
    expect(rig.state().gate).toBe(gate);
    expect(rig.state().update).toMatchObject(update);
  });

  it('stays required through a failed download, and a retry with the feed back and no offer opens it', async () => {
    const rig = controllerRig({ release: { url: '' }, updaterEvents: 'The update could not be verified, so it was not installed.' });
    await rig.controller.retryGate();
    await settle();
    expect(rig.state()).toMatchObject({ gate: 'required', update: { status: 'error' } });
    rig.setOffer(null);
    await rig.controller.retryGate();
    expect(rig.state()).toMatchObject({ gate: 'ready', update: { status: 'none' } });
  });
});

describe('restartIntoUpdate', () => {
  it('announces the restart, then installs', async () => {
    const rig = controllerRig();
    await rig.controller.checkUpdate();
    await settle();
    rig.log.length = 0;
    await rig.controller.restartIntoUpdate();
    expect(rig.notify).toHaveBeenLastCalledWith('update', 'restartSoon', false);
    expect(rig.log).toEqual(['stop bridge', 'ready?', 'native install']);
  });

  it('a failed install shows its sentence', async () => {
    const rig = controllerRig({ offer: null });
    await rig.controller.restartIntoUpdate();
    expect(rig.state().update).toMatchObject({ status: 'error', error: 'That update is no longer offered. Check again.' });
  });

  it('a failure without a message leaves the sentence to the screen', async () => {
    const rig = controllerRig();
    rig.deps.stopBridge = async () => Promise.reject({});
    await rig.controller.checkUpdate();
    await settle();
    await rig.controller.restartIntoUpdate();
    expect(rig.state().update).toMatchObject({ status: 'error', error: null });
  });
});

describe('checkBeforePlay', () => {
  it.each([
    {
      name: 'an unreachable feed',
      offer: new Error() as string | null | Error,
      prepare: async () => {},
      message: "Can't reach Zolvex right now. The launcher needs to be online to start a game — check your connection and try again.",
    },
    {
      name: 'the downloaded version',
      offer: '9.9.9',
      prepare: async (c: ReturnType<typeof controllerRig>) => void (await c.controller.applyUpdate('9.9.9')),
      message: 'Zolvex 9.9.9 is ready. Restart to finish updating, then you can play.',
    },
    {
      name: 'a download running',
      offer: '9.9.9',
      prepare: async (c: ReturnType<typeof controllerRig>) => void c.client.setBusy(true),
      message: 'Zolvex 9.9.9 is still downloading — this takes a moment.',
    },
    {
      name: 'a new offer',
      offer: '9.9.9',
      prepare: async () => {},
      message: 'Zolvex 9.9.9 is required before you can play. Downloading it now — this takes a moment.',
    },
  ])('$name stops the launch', async ({ offer, prepare, message }) => {
    const rig = controllerRig({ offer });
    await prepare(rig);
    await expect(rig.controller.checkBeforePlay()).resolves.toEqual({ go: false, message });
  });

  it('goes on without an offer', async () => {
    await expect(controllerRig({ offer: null }).controller.checkBeforePlay()).resolves.toEqual({ go: true });
  });

  it('starts the download of a new offer without waiting for it', async () => {
    const rig = controllerRig();
    await rig.controller.checkBeforePlay();
    expect(rig.state().update.status).toBe('downloading');
    await settle();
    expect(rig.state().update.status).toBe('ready');
  });

  it('a ready version sets the status ready with 100 %', async () => {
    const rig = controllerRig();
    await rig.controller.applyUpdate('9.9.9');
    await rig.controller.checkUpdate({ download: false });
    await rig.controller.checkBeforePlay();
    expect(rig.state().update).toMatchObject({ status: 'ready', pct: 100 });
  });
});
