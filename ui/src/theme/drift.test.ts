import { readFileSync } from 'node:fs';
import { resolve } from 'node:path';

// The stage's drifting light is held on a few levels so that a page painted without
// compositing is repainted only when the light moves by a level. It must still follow the
// drift it replaces: translate(-3%, -2%) scale(1) at 0 and 100 %, translate(3%, 2%)
// scale(1.08) at 50 %, ease-in-out each way.
const css = readFileSync(resolve(import.meta.dirname, 'styles.css'), 'utf8');

/** CSS's ease-in-out, cubic-bezier(.42, 0, .58, 1), at `x` in [0, 1]. */
function easeInOut(x: number): number {
  const curve = (t: number, a: number, b: number) => 3 * (1 - t) ** 2 * t * a + 3 * (1 - t) * t * t * b + t ** 3;
  let lo = 0;
  let hi = 1;
  for (let i = 0; i < 60; i++) {
    const mid = (lo + hi) / 2;
    if (curve(mid, 0.42, 0.58) < x) lo = mid;
    else hi = mid;
  }
  return curve((lo + hi) / 2, 0, 1);
}

/** The original drift at `offset` (0..1 of the cycle): [x %, y %, scale]. */
function drift(offset: number): [number, number, number] {
  const p = easeInOut(offset <= 0.5 ? offset * 2 : (1 - offset) * 2);
  return [-3 + 6 * p, -2 + 4 * p, 1 + 0.08 * p];
}

interface Sample {
  offset: number;
  value: [number, number, number];
}

function driftSamples(): Sample[] {
  const block = /@keyframes zl-drift \{([\s\S]*?)\n\}/.exec(css);
  if (!block) throw new Error('no zl-drift keyframes');
  const samples: Sample[] = [];
  const rule = /([\d.%,\s]+)\{\s*transform:\s*translate\(([-\d.]+)%,\s*([-\d.]+)%\)\s*scale\(([\d.]+)\);\s*\}/g;
  for (const match of block[1].matchAll(rule)) {
    const value: [number, number, number] = [Number(match[2]), Number(match[3]), Number(match[4])];
    for (const offset of match[1].split(',')) samples.push({ offset: Number.parseFloat(offset) / 100, value });
  }
  return samples.sort((a, b) => a.offset - b.offset);
}

/** What the stepped animation shows at `offset`: the last keyframe at or before it. */
function shownAt(samples: Sample[], offset: number): [number, number, number] {
  let shown = samples[0].value;
  for (const sample of samples) if (sample.offset <= offset) shown = sample.value;
  return shown;
}

describe('the stage drift', () => {
  const samples = driftSamples();

  it('starts and ends the cycle at rest', () => {
    expect(samples[0]).toEqual({ offset: 0, value: [-3, -2, 1] });
    expect(samples.at(-1)).toEqual({ offset: 1, value: [-3, -2, 1] });
  });

  it('stays within half a level of the ease-in-out drift all through the cycle', () => {
    // A level is 6/7 % of the way in x, 4/7 % in y and 0.08/7 in scale.
    for (let i = 0; i <= 4600; i++) {
      const offset = i / 4600;
      const [x, y, scale] = drift(offset);
      const [sx, sy, sScale] = shownAt(samples, offset);
      expect(Math.abs(sx - x)).toBeLessThanOrEqual(3 / 7 + 0.002);
      expect(Math.abs(sy - y)).toBeLessThanOrEqual(2 / 7 + 0.002);
      expect(Math.abs(sScale - scale)).toBeLessThanOrEqual(0.04 / 7 + 0.0001);
    }
  });

  it('changes 14 times in 46 s, each change too small to see', () => {
    const animation = /\.zl-stage::before \{[^}]*animation: zl-drift (\d+)s steps\((\d+)\) infinite;/.exec(css);
    expect(animation).not.toBeNull();
    const [, seconds, steps] = animation!.map(Number);
    expect(seconds).toBe(46);
    expect(steps).toBe(1);
    const changes = samples.filter((sample, i) => i > 0 && sample.offset < 1 && sample.value.join() !== samples[i - 1].value.join());
    expect(changes).toHaveLength(14);
    // One change moves the light by at most 1 % of the layer (about 12 px in the main window)
    // and scales it by at most 1.2 %.
    for (let i = 1; i < samples.length; i++) {
      const [x0, y0, s0] = samples[i - 1].value;
      const [x1, y1, s1] = samples[i].value;
      expect(Math.abs(x1 - x0)).toBeLessThanOrEqual(1);
      expect(Math.abs(y1 - y0)).toBeLessThanOrEqual(1);
      expect(Math.abs(s1 - s0)).toBeLessThanOrEqual(0.012);
    }
  });
});
