// Records as the service sends and receives them. Field names are the wire
// names (camelCase and snake_case mixed); the client never validates a record,
// so every field a reply may leave out is optional.

import type {
  InvitationStatus,
  LearningStatus,
  SignalUsefulness,
} from './enums';

export interface OwnedOrg {
  id: string;
  orgName: string;
  orgUrl?: string;
  createdAt?: string;
}

export interface UserProfile {
  id: string;
  email: string;
  name: string;
  createdAt?: string;
  ownedOrg?: OwnedOrg | null;
}

export interface SpaceOwner {
  id: string;
  name?: string;
  email?: string;
}

export interface SharedUser {
  inviteEmail: string;
  userName?: string;
  invitationStatus: InvitationStatus;
}

/** Sharing as read back from the service: shared users carry their status. */
export interface SharingSetting {
  isPublic: boolean;
  sharedUsers: SharedUser[];
  sharedTeams: unknown[];
}

/** Sharing as the client sends it: invitees by e-mail, never any teams. */
export interface SharingSettingRequest {
  isPublic: boolean;
  sharedUsers: string[];
  sharedTeams: [];
}

export interface Space {
  id: string;
  title: string;
  description?: string;
  user?: SpaceOwner;
  sharingSetting?: SharingSetting;
  publicToken?: string;
  resources?: Resource[];
  resourceCount?: number;
  sharedResourcesCount?: number;
  updatedAt?: string;
  createdAt?: string;
  /** Only on hits of the space search; "space" when absent. */
  spaceType?: string;
}

export interface PlaylistRef {
  id: string;
  name: string;
}

export interface Playlist {
  id: string;
  name: string;
  resourceCount?: number;
  resources?: Resource[];
}

export interface ResourceMetadata {
  title?: string;
  thumbnail?: string;
  siteName?: string;
  uploader?: string;
  upload_date?: string;
  publishDate?: string;
  date?: string;
  /** Seconds. */
  duration?: number;
  /** Read where `duration` is missing. */
  length?: number;
}

export type LearningCounts = Partial<Record<LearningStatus, number>>;

export interface TagHighlights {
  count: number;
  highlights: string[];
}

export interface Resource {
  id: string;
  link: string;
  title?: string;
  description?: string;
  /** A `ResourceType` value; compare it lower-cased. */
  resourceType?: string;
  metadata?: ResourceMetadata;
  learningCounts?: LearningCounts;
  tagHighlights?: Record<string, TagHighlights>;
  playlists?: PlaylistRef[];
  extractionId?: string;
  createdAt?: string;
  updatedAt?: string;
}

/** An item of the recent-resources list. */
export interface RecentResource extends Resource {
  spaceId?: string;
  spaceTitle?: string;
  duration?: number;
}

export interface ResourceSummary {
  id: string;
  title?: string;
  link?: string;
  spaceTitle?: string;
  contentType?: string;
  /** Sort key only; the shown duration comes from `metadata`. */
  duration?: number;
  insightCount?: number;
  cardCount?: number;
  mapCount?: number;
  status?: string;
  highlights?: string[];
  metadata?: Pick<ResourceMetadata, 'duration' | 'length'>;
}

export interface AnalysisSubBranch {
  name: string;
  interest_type?: string;
  /** May begin with a time marker and hold a page or line marker. */
  references?: string[];
}

export interface AnalysisBranch {
  name: string;
  interest_type?: string;
  subbranches?: AnalysisSubBranch[];
}

export interface ResourceAnalysis {
  analysis_id: string;
  hierarchy: { branches: AnalysisBranch[] };
  /** The analysis's heading, when the service sends one. */
  root?: string;
}

export interface AnalysisQuestion {
  id: string;
  text: string;
  timestamp?: string;
  reasoning?: string;
}

/** Lists in the order of the question categories: big, supporting, follow-up, missing, confusions. */
export interface QuestionAnalysis {
  bigQuestions: AnalysisQuestion[];
  supportingQuestions: AnalysisQuestion[];
  followUpQuestions: AnalysisQuestion[];
  missingQuestions: AnalysisQuestion[];
  confusions: AnalysisQuestion[];
}

export type AnalysisKind = 'signal' | 'causal' | 'question' | 'memory';

export type AnalysisProgressStatus = 'extraction' | 'analysis' | 'visualization' | 'completed' | 'failed';

export interface AnalysisProgressEvent {
  /** "signal" when absent. */
  type?: AnalysisKind;
  status: AnalysisProgressStatus;
  percent?: number;
  message?: string;
  error?: string;
  /** A `ResourceAnalysis` for "signal", a `QuestionAnalysis` for "question", the causal analysis as sent for "causal". */
  analysisResult?: ResourceAnalysis | QuestionAnalysis | Record<string, unknown>;
  mapResult?: unknown;
  hasFollowUp?: boolean;
}

export type MemoryPostType = 'custom' | 'diagram' | 'lesson' | 'news' | 'icp' | 'icp_pitch';

export interface MemoryPost {
  id: string;
  type: MemoryPostType | string;
  title?: string;
  content?: string;
  inspiredBy?: string;
}

export interface MemorySection {
  memoryId?: string;
  signalUsefulness?: SignalUsefulness | string;
  learningStatus?: LearningStatus | string;
  posts?: MemoryPost[];
}

/** Learning memory of a resource, keyed by `branchMemoryKey`. */
export type MemorySections = Record<string, MemorySection>;

export interface BugReport {
  description: string;
  /** A PNG data address, or null without a picture. */
  screenshot: string | null;
  /** The signed-in e-mail, or "Anonymous". */
  userEmail: string;
  userAgent: string;
  timestamp: string;
  url: string;
}

export interface Pagination {
  page: number;
  limit: number;
  total: number;
  totalPages: number;
}

/** A list reply: a plain array, or a page of it. */
export type ListReply<T> = T[] | { data?: T[]; pagination?: Pagination };

export interface ResourceSummaryPage {
  data: ResourceSummary[];
  pagination: Pagination;
}
