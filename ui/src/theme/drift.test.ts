import { readFileSync } from 'node:fs';
import { resolve } from 'node:path';

// The stage's drifting light is stepped so that a page painted without compositing is not
// repainted on every frame. It must still follow the drift it replaces: translate(-3%, -2%)
// scale(1) at 0 and 100 %, translate(3%, 2%) scale(1.08) at 50 %, ease-in-out each way.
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

describe('the stage drift', () => {
  const samples = driftSamples();

  it('samples the whole cycle at equal spacing, ends included', () => {
    expect(samples.length).toBeGreaterThanOrEqual(13);
    expect(samples[0].offset).toBe(0);
    expect(samples.at(-1)!.offset).toBe(1);
    const spacing = 1 / (samples.length - 1);
    samples.forEach((sample, i) => expect(sample.offset).toBeCloseTo(i * spacing, 4));
  });

  it('puts every sample on the ease-in-out drift', () => {
    for (const { offset, value } of samples) {
      const [x, y, scale] = drift(offset);
      expect(value[0]).toBeCloseTo(x, 2);
      expect(value[1]).toBeCloseTo(y, 2);
      expect(value[2]).toBeCloseTo(scale, 3);
    }
  });

  it('steps between the samples, still over 46 s, at least every 2 s and in jumps too small to see', () => {
    const animation = /\.zl-stage::before \{[^}]*animation: zl-drift (\d+)s steps\((\d+)\) infinite;/.exec(css);
    expect(animation).not.toBeNull();
    const [, seconds, steps] = animation!.map(Number);
    expect(seconds).toBe(46);
    expect(((samples.length - 1) * steps) / seconds).toBeGreaterThanOrEqual(0.5);
    // One change moves the light by at most 1 % of the layer (about 12 px in the main window)
    // and scales it by at most 1.2 %.
    for (let i = 1; i < samples.length; i++) {
      const [x0, y0, s0] = samples[i - 1].value;
      const [x1, y1, s1] = samples[i].value;
      expect(Math.abs(x1 - x0) / steps).toBeLessThanOrEqual(1);
      expect(Math.abs(y1 - y0) / steps).toBeLessThanOrEqual(1);
      expect(Math.abs(s1 - s0) / steps).toBeLessThanOrEqual(0.012);
    }
  });
});
