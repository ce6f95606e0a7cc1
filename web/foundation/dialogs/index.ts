export { ConfirmationDialog, type ConfirmationDialogProps, type ConfirmationType } from './ConfirmationDialog';
