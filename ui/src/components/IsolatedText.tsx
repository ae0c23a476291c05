import { textRuns } from '../shared/isolatedText';

/** A message with each name marked by `isolated` drawn in a <bdi>, so it keeps its own direction. */
export function IsolatedText({ text }: { text: string }) {
  return <>{textRuns(text).map((run, i) => (run.isolated ? <bdi key={i}>{run.text}</bdi> : run.text))}</>;
}
