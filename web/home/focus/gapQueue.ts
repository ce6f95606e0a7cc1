// The service's recommendation queue for one goal, as it travels on the wire.

export interface GapQueueItem {
  spaceId: string;
  resourceId: string;
  resourceType?: string;
  link?: string;
  title: string;
  createdAt?: string;
  duration?: number;
  situationLearnedCount?: number;
  situationTotalCount?: number;
}

export interface GoalGraphNode {
  id: string;
  type: 'goal';
  label?: string;
}

export interface GapGraphNode {
  id: string;
  type: 'gap';
  lens?: string;
  summary?: string;
}

export interface ResourceGraphNode {
  id: string;
  type: 'resource';
  title?: string;
  resourceType?: string;
  link?: string;
  learned?: boolean;
  gapScore?: number;
  situationLearnedCount?: number;
  situationTotalCount?: number;
  resourceId?: string;
  spaceId?: string;
}

export type FocusGraphNode = GoalGraphNode | GapGraphNode | ResourceGraphNode;

export interface FocusGraphEdge {
  source: string;
  target: string;
}

export interface GapQueue {
  goalId: string;
  queue: GapQueueItem[];
  coverageScore: number;
  learnedCount: number;
  totalCandidates: number;
  totalSituationCount?: number;
  totalSituationLearned?: number;
  nodes: FocusGraphNode[];
  edges: FocusGraphEdge[];
}
