export { BugReportModal, type BugReportModalProps } from './BugReportModal';
export { BugReportService, BUG_REPORT_PATH } from './BugReportService';
