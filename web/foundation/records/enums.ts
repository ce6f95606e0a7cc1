// Enumerations shared across the app. The string values are what travels to
// and from the service and what screens compare, so they never change here,
// misspellings included (`MapType.Glaxy`, `ViewType.HIGHTLIGHTS`).

export const ResourceType = {
  YOUTUBE: 'youtube',
  PDF: 'pdf',
  WEBPAGE: 'webpage',
  TWITTER: 'twitter',
  LINKEDIN: 'linkedin',
  GOOGLE_DOC: 'google_doc',
  GOOGLE_DRIVE: 'google_drive',
  NOTION: 'notion',
  QUILL_FERN: 'quill_fern',
  CHATGPT: 'chatgpt',
  GITHUB: 'github',
} as const;
export type ResourceType = (typeof ResourceType)[keyof typeof ResourceType];

export const SignalUsefulness = {
  NotUseful: 'Not Useful',
  Useful: 'Useful',
  VeryUseful: 'Very Useful',
} as const;
export type SignalUsefulness = (typeof SignalUsefulness)[keyof typeof SignalUsefulness];

export const SignalUsefulnessScore = {
  NotUseful: 1,
  Useful: 2,
  VeryUseful: 3,
} as const;
export type SignalUsefulnessScore = (typeof SignalUsefulnessScore)[keyof typeof SignalUsefulnessScore];

export const LearningStatus = {
  New: 'New',
  Learned: 'Learned',
} as const;
export type LearningStatus = (typeof LearningStatus)[keyof typeof LearningStatus];

export const MapType = {
  BreakDown: 'BreakDown',
  Glaxy: 'Glaxy',
  Flywheel: 'Flywheel',
} as const;
export type MapType = (typeof MapType)[keyof typeof MapType];

export const MapEditType = {
  Initial: 'Initial',
  ManualEdit: 'ManualEdit',
  AddNode: 'AddNode',
  DeleteNode: 'DeleteNode',
  EditNode: 'EditNode',
  AIRefine: 'AIRefine',
  AIExpand: 'AIExpand',
  AISynthesis: 'AISynthesis',
  QuizMe: 'QuizMe',
  DevilsAdvocate: 'DevilsAdvocate',
  Analogize: 'Analogize',
  ReverseBrain: 'ReverseBrain',
  FiveWhys: 'FiveWhys',
} as const;
export type MapEditType = (typeof MapEditType)[keyof typeof MapEditType];

export const FileType = {
  SCREENSHOT: 'screenshot',
  WEBPAGE_IMAGE: 'webpage_image',
  PDF_IMAGE: 'pdf_image',
} as const;
export type FileType = (typeof FileType)[keyof typeof FileType];

export const InvitationStatus = {
  PENDING: 'pending',
  ACCEPTED: 'accepted',
  EXPIRED: 'expired',
  DECLINED: 'declined',
} as const;
export type InvitationStatus = (typeof InvitationStatus)[keyof typeof InvitationStatus];

export const SubscriptionUpdateMode = {
  UPDATE_BASE_PLAN: 'UPDATE_BASE_PLAN',
  UPDATE_USER_SEATS: 'UPDATE_USER_SEATS',
} as const;
export type SubscriptionUpdateMode = (typeof SubscriptionUpdateMode)[keyof typeof SubscriptionUpdateMode];

export const AnnotationTool = {
  ARROW: 'arrow',
  RECTANGLE: 'rectangle',
  TEXT: 'text',
  NONE: 'none',
} as const;
export type AnnotationTool = (typeof AnnotationTool)[keyof typeof AnnotationTool];

// Plain values without member names: the `autoAnalyze` slice stores them as is.
export const AUTO_ANALYZE_STATUSES = ['pending', 'analyzing', 'analyzed', 'failed', 'quota_skipped'] as const;
export type AutoAnalyzeStatus = (typeof AUTO_ANALYZE_STATUSES)[number];

export const ViewType = {
  RESOURCE: 'resource',
  MINDMAP: 'mindmap',
  HIGHTLIGHTS: 'highlights',
  QUESTIONS: 'questions',
  TABLE: 'table',
  SNAPSHOTS: 'snapshots',
  EXERCISES: 'exercises',
  JOURNEY: 'journey',
  LEARNING_PATH: 'learning-path',
} as const;
export type ViewType = (typeof ViewType)[keyof typeof ViewType];

export const QuestionCategory = {
  BigQuestion: 'Big Question',
  SupportingQuestion: 'Supporting Question',
  FollowUpQuestion: 'Follow-up Question',
  MissingQuestion: 'Missing Question',
  ConfusionContradiction: 'Confusion / Contradiction',
} as const;
export type QuestionCategory = (typeof QuestionCategory)[keyof typeof QuestionCategory];
