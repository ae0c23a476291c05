// The rehearsal's answers as the screen reads them. The bridge owns these records; every
// field the screen uses is optional here and read with a default, so an older or partial
// answer still renders.

export interface RehearsalBounds {
  minMs: number;
  maxMs: number;
  defaultMs: number;
}

export interface RehearsalProgress {
  phase?: string;
  elapsedMs?: number;
  durationMs?: number;
  injected?: number;
  planned?: number;
}

export interface CodedParams {
  [name: string]: unknown;
}

export interface NeverFiredRow {
  ruleId?: string;
  ruleName?: string;
  reason?: string;
  probed?: boolean;
  detailCode?: string;
  detailParams?: CodedParams;
  detail?: string;
}

export interface FiredRow {
  ruleId?: string;
  ruleName?: string;
  firedInRoom?: boolean;
  roomFireCount?: number;
  effects?: string[];
}

export interface DeliveryProblem {
  kind?: string;
  ruleId?: string | null;
  ruleName?: string | null;
  detailCode?: string;
  detailParams?: CodedParams;
  detail?: string;
}

export interface Verdict {
  startedAt?: number;
  endedAt?: number;
  seed?: number;
  outcome?: string;
  nothingToRehearse?: boolean;
  rulesConfigured?: number;
  neverFired?: NeverFiredRow[];
  fired?: FiredRow[];
  traffic?: {
    injected?: number;
    planned?: number;
    roomInjected?: number;
    probeInjected?: number;
    likes?: number;
    senders?: number;
    gifts?: { count?: number; diamondsTotal?: number; largestSingle?: number; byName?: { name?: string; count?: number }[] };
    byType?: { follow?: number; comment?: number; share?: number };
  };
  dropped?: { byDesign?: { likesAggregated?: number }; likeBatchesForwarded?: number; loss?: { total?: number; invalid?: number; rateLimited?: number } } | null;
  tts?: { measured?: boolean; linesRequested?: number; peakQueued?: number | null; queueMax?: number | null; samplesAtCeiling?: number } | null;
  isolation?: { stateRestored?: boolean; journalSkipped?: number; foreignEvents?: number } | null;
  deliveryProblems?: DeliveryProblem[];
  deliveryProblemCount?: number;
  notVerified?: string[];
  notVerifiedCodes?: { code?: string; params?: CodedParams }[];
}

export interface RuleRef {
  ruleId?: string;
  ruleName?: string;
  isNewRule?: boolean;
}

export interface Comparison {
  previousStartedAt?: number;
  fixed?: RuleRef[];
  stillBroken?: RuleRef[];
  newlyBroken?: RuleRef[];
  gone?: RuleRef[];
  unproven?: RuleRef[];
  reach?: { nowReached?: RuleRef[]; stillOutOfReach?: RuleRef[]; newlyOutOfReach?: RuleRef[] } | null;
  reachNotComparable?: string[];
}

export interface RehearsalState {
  running?: boolean;
  phase?: string;
  progress?: RehearsalProgress | null;
  verdict?: Verdict | null;
  rulesChanged?: { changed?: boolean } | null;
  /** Absent: the bridge does not compare; null: nothing to compare with. */
  comparison?: Comparison | null;
}

export const asState = (value: unknown): RehearsalState =>
  value !== null && typeof value === 'object' ? (value as RehearsalState) : {};
