import toast from 'react-hot-toast';

/** Puts a resource's link on the clipboard and says how it went. */
export async function copyLinkToClipboard(link: string): Promise<void> {
  try {
    await navigator.clipboard.writeText(link);
    toast.success('Link copied to clipboard');
  } catch {
    toast.error('Failed to copy link');
  }
}
