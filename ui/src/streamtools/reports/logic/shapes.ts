// The bridge's reliability, rule-impact, stream and recap answers as the screens read them;
// every field is optional and read with a default.

export interface Reliability {
  pipeline?: {
    received?: number;
    forwarded?: number;
    likesAggregated?: number;
    likeBatchesForwarded?: number;
    byDesign?: { duplicate?: number };
    loss?: { total?: number; invalid?: number; rateLimited?: number };
  };
  connection?: {
    connected?: boolean;
    gap?: boolean;
    roomId?: string | null;
    state?: string;
    lastEventAt?: number | null;
    reconnectCount?: number;
    silentForMs?: number | null;
  };
  webhooks?: { rules?: WebhookRule[] };
}

export interface WebhookRule {
  ruleId?: string;
  ruleName?: string;
  failing?: boolean;
  delivered?: number;
  host?: string | null;
  lastOutcome?: string | null;
  lastReason?: string | null;
  lastStatus?: number | null;
}

export interface ImpactRule {
  ruleId?: string;
  ruleName?: string;
  fireCount?: number;
  sampleSize?: number;
  pending?: number;
  windowMs?: number;
  activity?: { diamonds?: number; gifts?: number; likes?: number; follows?: number };
}

export interface RuleImpact {
  windowMs?: number;
  rules?: ImpactRule[];
}

export interface Supporter {
  userId?: string;
  name?: string;
  gifts?: number;
  coins?: number;
}

export interface StreamStats {
  coins?: number;
  gifts?: number;
  likes?: number;
  follows?: number;
  comments?: number;
  viewers?: number;
  gifters?: number;
  buckets?: { at?: number; coins?: number }[];
  topGifts?: { name?: string; count?: number; coins?: number }[];
  topSupporters?: Supporter[];
}

export type RecapMetric = 'coins' | 'gifts' | 'likes' | 'comments' | 'follows' | 'durationMs';

export interface RecapRow {
  metric?: string;
  current?: number;
  deltaAbs?: number;
  deltaPct?: number | null;
  verdict?: string;
}

export interface StreamRecap {
  isEmpty?: boolean;
  headline?: Partial<Record<RecapMetric | 'viewers' | 'gifters', number>>;
  comparison?: {
    basis?: string;
    sampleSize?: number;
    vsPrevious?: RecapRow[];
    vsRecentAverage?: { metric?: string; reference?: number; verdict?: string }[];
  };
  topSupporters?: Supporter[];
  shape?: { bucketCount?: number; peak?: { at?: number; coins?: number } | null; quiet?: { at?: number; coins?: number } | null };
  ruleImpact?: ImpactRule[] | RuleImpact;
}
