// A mono 16-bit PCM WAV file: `count` samples at `rate` Hz, sample i being `sampleAt(i)`
// (clamped to the 16-bit range). The fakes' sounds that a page really plays.
export function monoWav(rate, count, sampleAt) {
  const wav = Buffer.alloc(44 + count * 2);
  wav.write('RIFF', 0);
  wav.writeUInt32LE(36 + count * 2, 4);
  wav.write('WAVEfmt ', 8);
  wav.writeUInt32LE(16, 16);
  wav.writeUInt16LE(1, 20);
  wav.writeUInt16LE(1, 22);
  wav.writeUInt32LE(rate, 24);
  wav.writeUInt32LE(rate * 2, 28);
  wav.writeUInt16LE(2, 32);
  wav.writeUInt16LE(16, 34);
  wav.write('data', 36);
  wav.writeUInt32LE(count * 2, 40);
  for (let i = 0; i < count; i += 1) wav.writeInt16LE(Math.max(-32_768, Math.min(32_767, Math.round(sampleAt(i)))), 44 + i * 2);
  return wav;
}
